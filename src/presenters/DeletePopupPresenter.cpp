#include "presenters/DeletePopupPresenter.h"

#include "presenters/DeletePopupView.h"

DeletePopupPresenter::DeletePopupPresenter(DeletePopupView *view)
    : mView(view)
{}

void DeletePopupPresenter::submit()
{
    mView->toSubmit();
}

void DeletePopupPresenter::cancel()
{
    mView->toCancel();
}
