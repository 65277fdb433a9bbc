#include "views/MainWindowBase.h"

MainWindowBase::MainWindowBase(ResolutionSet set, QWidget *parent)
    : QMainWindow(parent)
    , m_set(set)
{}
