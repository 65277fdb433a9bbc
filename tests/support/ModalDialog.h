#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Calls `answer` with the running modal dialog of type Dialog once it shows: a test answers a
// dialog whose exec() holds the test's own call.
template <typename Dialog> void whenModalShown(QObject *context, std::function<void(Dialog *)> answer)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(20);
}
