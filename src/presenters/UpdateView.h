#pragma once

#include <QString>

// The update dialog as its presenter (and the main window) drive it.
class UpdateView
{
public:
    virtual void toCancel() = 0;
    virtual void toSubmit() = 0;
    // 0 up to date, 1 new version, 2 download, 3 the check could not reach the server
    virtual void setCurrentPage(int index) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void toHide() = 0;
    virtual void toShow() = 0;
    virtual void setNewestVersion(QString text) = 0;
    virtual void setUpdateDescription(QString text) = 0;
    // Dismisses a shown start-with-the-session prompt without switching anything on.
    virtual void closeAppAutoRunView() = 0;

protected:
    ~UpdateView() = default;
};
