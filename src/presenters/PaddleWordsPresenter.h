#pragma once

#include "presenters/PaddleWordsView.h"

class UserConfigUtils;

// Reads and stores the reader voice of the selection toolbar. GUI thread only.
class PaddleWordsPresenter
{
public:
    // A null settings service stands for the process-wide one.
    explicit PaddleWordsPresenter(PaddleWordsView *view, UserConfigUtils *settings = nullptr);

    // The stored reader: 0 female, 1 male, 3 and 4 the two character voices.
    int getPronPerson();
    // Stores the reader and broadcasts the change.
    void setPronPerson(int pronPerson);

private:
    UserConfigUtils *settings();

    PaddleWordsView *mView;
    UserConfigUtils *mSettings;
};
