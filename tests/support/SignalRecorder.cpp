#include "SignalRecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray signature = "2" + m.methodSignature();
        mSpies.push_back(std::make_unique<QSignalSpy>(object, signature.constData()));
        mNames.append(QString::fromLatin1(m.name()));
    }
}

QStringList SignalRecorder::take()
{
    QStringList out;
    for (size_t i = 0; i < mSpies.size(); ++i) {
        QSignalSpy &spy = *mSpies[i];
        for (const QList<QVariant> &args : qAsConst(spy)) {
            QStringList parts;
            for (const QVariant &a : args)
                parts.append(a.toString());
            out.append(mNames.at(int(i)) + "(" + parts.join(", ") + ")");
        }
        spy.clear();
    }
    return out;
}
