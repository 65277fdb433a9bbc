// The settings main window: every page of every set, with a few rows in the tables.
#include "Gallery.h"
#include "MainWindowRig.h"
#include "views/mainwindow/MainWindowBase.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class GalleryMainWindow : public MainWindowBase
{
public:
    GalleryMainWindow(ResolutionSet set, MainWindowServices services)
        : MainWindowBase(set, nullptr, services)
    {}
};

const GalleryRegistration registration{
    {QStringLiteral("MainWindow"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         MainWindowRig rig;
         GalleryMainWindow window(set, rig.services());
         // Transparent corners would show black in a grab.
         window.setAttribute(Qt::WA_TranslucentBackground, false);
         CommandWord web;
         web.keyword = QStringLiteral("百度一下");
         web.target = QStringLiteral("https://www.baidu.com");
         web.type = 0;
         CommandWord text;
         text.keyword = QStringLiteral("我的地址");
         text.target = QStringLiteral("北京市海淀区");
         text.type = 4;
         window.setCommandWordItem(0, web);
         window.setCommandWordItem(1, text);
         window.setHotWords({QStringLiteral("Vorlix"), QStringLiteral("语音鼠标")});
         const char *const pages[] = {"device",      "custom",      "app",   "mouse",  "addcommand",
                                      "editcommand", "preferences", "proxy", "hotword"};
         const QString prefix = QStringLiteral("MainWindow%1-").arg(int(set));
         for (int i = 0; i < 9; ++i) {
             window.setCurrentPage(i);
             save(prefix + QLatin1String(pages[i]), &window);
         }
         window.setCurrentPage(4);
         window.findChild<QComboBox *>(QStringLiteral("mACComboCommandType"))->setCurrentIndex(3);
         save(prefix + QStringLiteral("addshortcut"), &window);
         // A proxy the page refuses, with its messages beside the fields.
         window.setCurrentPage(7);
         window.setProxyType(2);
         window.setProxyHost(QStringLiteral("proxy lan"));
         window.setProxyPort(QStringLiteral("99999"));
         window.findChild<QPushButton *>(QStringLiteral("mButtonProxySubmit"))->click();
         save(prefix + QStringLiteral("proxyrefused"), &window);
         window.hide();
     }}};

} // namespace
