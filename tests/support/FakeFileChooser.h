#pragma once

#include "CallLog.h"
#include "presenters/FileChooser.h"

// Records each question and answers with `answer` (empty: cancelled).
class FakeFileChooser : public FileChooser, public CallLog
{
public:
    QString chooseFile(const QString &title, const QString &folder, const QString &filter) override
    {
        record("chooseFile", title, folder, filter);
        return answer;
    }
    QString chooseFolder(const QString &title, const QString &folder) override
    {
        record("chooseFolder", title, folder);
        return answer;
    }

    QString answer;
};
