#pragma once

class QCoreApplication;

// Most windows are made at start and stay hidden until asked for (the settings window while a
// tray icon stands in for it, the voice windows until a key is pressed, some for good). Qt
// polishes every new widget, hidden or not, once the event loop runs: all their style sheets
// are resolved then. Installed on the application, this lets the widgets of a hidden window
// wait until it shows, when Qt polishes them anyway before the first paint; widgets of a
// visible window are polished as before.
namespace PolishOnShow {

void install(QCoreApplication *app);

} // namespace PolishOnShow
