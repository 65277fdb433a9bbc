#pragma once

#include "presenters/MainWindowView.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <type_traits>

// Records every call of the main window's operations as (name, arguments) and answers the
// getters from `answers` (a default value when none is set). Made from the operation table, so
// every operation is covered.
class FakeMainWindowView : public MainWindowView
{
public:
    struct Call
    {
        QString name;
        QVariantList args;
    };

    QList<Call> calls;
    QHash<QString, QVariant> answers;
    QHash<QString, QList<QTableWidgetItem *>> itemAnswers;

    void clear() { calls.clear(); }
    // Names of the calls in order, optionally only those whose name is in `only`.
    QStringList names(const QStringList &only = {}) const
    {
        QStringList out;
        for (const Call &c : calls) {
            if (only.isEmpty() || only.contains(c.name))
                out << c.name;
        }
        return out;
    }
    // "name(arg, arg)" for every call, optionally only those named in `only`.
    QStringList trace(const QStringList &only = {}) const
    {
        QStringList out;
        for (const Call &c : calls) {
            if (!only.isEmpty() && !only.contains(c.name))
                continue;
            QStringList args;
            for (const QVariant &a : c.args)
                args << (a.type() == QVariant::StringList ? a.toStringList().join('|') : a.toString());
            out << QStringLiteral("%1(%2)").arg(c.name, args.join(QStringLiteral(", ")));
        }
        return out;
    }
    QList<QVariantList> argsOf(const QString &name) const
    {
        QList<QVariantList> out;
        for (const Call &c : calls) {
            if (c.name == name)
                out << c.args;
        }
        return out;
    }
    int count(const QString &name) const { return argsOf(name).size(); }
    QVariantList last(const QString &name) const { return argsOf(name).value(argsOf(name).size() - 1); }

#define VORLIX_FAKE_VIEW_OPERATION(result, name, params, args)                                               \
    result name params override                                                                              \
    {                                                                                                        \
        calls.append({QStringLiteral(#name), recordArgs args});                                              \
        return answer<result>(QStringLiteral(#name));                                                        \
    }
    VORLIX_MAIN_WINDOW_VIEW_OPERATIONS(VORLIX_FAKE_VIEW_OPERATION)
#undef VORLIX_FAKE_VIEW_OPERATION

private:
    static QVariant recorded(int v)
    {
        return v;
    }
    static QVariant recorded(bool v)
    {
        return v;
    }
    static QVariant recorded(const QString &v)
    {
        return v;
    }
    static QVariant recorded(const QStringList &v)
    {
        return v;
    }
    static QVariant recorded(const CommandWord &w)
    {
        return QStringList{w.keyword, w.target, w.pro};
    }
    static QVariant recorded(const QList<RecogLanguge> &list)
    {
        QStringList names;
        for (const RecogLanguge &l : list)
            names << l.name;
        return names;
    }
    template <class... A> static QVariantList recordArgs(const A &...a)
    {
        return {recorded(a)...};
    }

    template <class R> R answer(const QString &name) const
    {
        if constexpr (std::is_void_v<R>)
            return;
        else if constexpr (std::is_same_v<R, QList<QTableWidgetItem *>>)
            return itemAnswers.value(name);
        else
            return answers.value(name).template value<R>();
    }
};
