#pragma once

#include <QObject>

class DeletePopupView;

// Ends the delete question's modal run as its two buttons ask.
class DeletePopupPresenter : public QObject
{
    Q_OBJECT
public:
    explicit DeletePopupPresenter(DeletePopupView *view);

public slots:
    void submit();
    void cancel();

private:
    DeletePopupView *mView;
};
