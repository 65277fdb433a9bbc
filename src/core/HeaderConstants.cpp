#include "core/HeaderConstants.h"

#include <functional>

const QString CMD_DESKTOP = QStringLiteral("桌面#返回桌面#回到桌面#桌面返回");
const QString CMD_SELECT_ALL = QStringLiteral("全选#全选文字#选择所有文字");
const QString CMD_DELETE_TEXT = QStringLiteral("删除#删除文字#删除所选文字#删除所有文字#删除选择文字");
const QString CMD_DELETE_FILE = QStringLiteral("删除文件");
const QString CMD_DRIVE_C = QStringLiteral("C盘#c盘#打开C盘#打开c盘");
const QString CMD_DRIVE_D = QStringLiteral("D盘#d盘#打开D盘#打开d盘");
const QString CMD_DRIVE_E = QStringLiteral("E盘#e盘#打开E盘#打开e盘");
const QString CMD_DRIVE_F = QStringLiteral("F盘#f盘#打开F盘#打开f盘");
const QString CMD_DRIVE_G = QStringLiteral("G盘#g盘#打开G盘#打开g盘");
const QString CMD_DRIVE_H = QStringLiteral("H盘#h盘#打开H盘#打开h盘");
const QString CMD_DRIVE_I = QStringLiteral("I盘#i盘#打开I盘#打开i盘");
const QString CMD_DRIVE_K = QStringLiteral("K盘#k盘#打开K盘#打开k盘");
const QString CMD_DRIVE_Z = QStringLiteral("Z盘#z盘#打开Z盘#打开z盘");
const QString CMD_SHUTDOWN = QStringLiteral("关机#关闭电脑#关掉电脑#关掉计算机#关闭计算机");
const QString CMD_REBOOT = QStringLiteral("重启#重启电脑#重新启动电脑#重启计算机#重新启动计算机");
const QString CMD_HIBERNATE = QStringLiteral(
    "休眠#休眠电脑#电脑休眠#休眠计算机#计算机休眠#睡眠#睡眠电脑#电脑睡眠#睡眠计算机#计算机睡眠");
const QString CMD_LOGOFF = QStringLiteral("注销#注销电脑#电脑注销#注销计算机#计算机注销");
const QString CMD_LOCK = QStringLiteral("锁定#锁定电脑#电脑锁定#锁定计算机#计算机锁定");
const QString CMD_WAKE_WORDS =
    QStringLiteral("Nivra#你好Nivra#NivraNivra#Oskel#你好Oskel#OskelOskel#Tarek#你好Tarek#TarekTarek");
const QString CMD_WORD = QStringLiteral("新建word#打开word#word");
const QString CMD_EXCEL = QStringLiteral("新建excel#打开excel#excel");
const QString CMD_PPT = QStringLiteral("新建PPT#打开PPT#PPT");

namespace {

// Rows where Qt code, virtual key and name advance together.
void appendRun(QVector<KeyNameEntry> &rows, int qtFirst, int vkFirst, int count,
               const std::function<QString(int)> &name)
{
    for (int i = 0; i < count; ++i)
        rows.append({qtFirst + i, vkFirst + i, name(i)});
}

QVector<KeyNameEntry> buildKeyNames()
{
    const auto digit = [](int i) { return QString::number(i); };
    QVector<KeyNameEntry> rows = {
        {Qt::Key_Cancel, 3, QStringLiteral("Cancel")},    {Qt::Key_Backspace, 8, QStringLiteral("Backspace")},
        {Qt::Key_Tab, 9, QStringLiteral("Tab")},          {Qt::Key_Clear, 12, QStringLiteral("Clear")},
        {Qt::Key_Return, 13, QStringLiteral("Return")},   {Qt::Key_Shift, 16, QStringLiteral("Shift")},
        {Qt::Key_Control, 17, QStringLiteral("Control")}, {Qt::Key_Alt, 18, QStringLiteral("Alt")},
        {Qt::Key_Pause, 19, QStringLiteral("Pause")},     {Qt::Key_CapsLock, 20, QStringLiteral("CapsLock")},
        {Qt::Key_Escape, 27, QStringLiteral("Esc")},      {Qt::Key_Space, 32, QStringLiteral("Space")},
        {Qt::Key_PageUp, 33, QStringLiteral("PageUp")},   {Qt::Key_PageDown, 34, QStringLiteral("PageDown")},
        {Qt::Key_End, 35, QStringLiteral("End")},         {Qt::Key_Home, 36, QStringLiteral("Home")},
        {Qt::Key_Left, 37, QStringLiteral("Left")},       {Qt::Key_Up, 38, QStringLiteral("Up")},
        {Qt::Key_Right, 39, QStringLiteral("Right")},     {Qt::Key_Down, 40, QStringLiteral("Down")},
        {Qt::Key_Select, 41, QStringLiteral("Select")},   {Qt::Key_Print, 42, QStringLiteral("Print")},
        {Qt::Key_Execute, 43, QStringLiteral("Execute")}, {Qt::Key_Insert, 45, QStringLiteral("Insert")},
        {Qt::Key_Delete, 46, QStringLiteral("Delete")},   {Qt::Key_Help, 47, QStringLiteral("Help")},
    };
    appendRun(rows, Qt::Key_0, 48, 10, digit);
    appendRun(rows, Qt::Key_A, 65, 26, [](int i) { return QString(QChar('A' + i)); });
    rows.append({Qt::Key_Meta, 91, QStringLiteral("Win")});
    rows.append({Qt::Key_Meta, 92, QStringLiteral("Win")});
    rows.append({Qt::Key_Sleep, 95, QStringLiteral("Sleep")});
    appendRun(rows, Qt::Key_0, 96, 10, digit); // number pad
    rows.append({Qt::Key_Asterisk, 106, QStringLiteral("*")});
    rows.append({Qt::Key_Plus, 107, QStringLiteral("+")});
    rows.append({Qt::Key_Enter, 108, QStringLiteral("Enter")});
    rows.append({Qt::Key_Minus, 109, QStringLiteral("-")});
    rows.append({Qt::Key_Period, 110, QStringLiteral(".")});
    rows.append({Qt::Key_Slash, 111, QStringLiteral("/")});
    appendRun(rows, Qt::Key_F1, 112, 24, [](int i) { return QStringLiteral("F%1").arg(i + 1); });
    rows.append({Qt::Key_NumLock, 144, QStringLiteral("NumLock")});
    rows.append({Qt::Key_ScrollLock, 145, QStringLiteral("ScrollLock")});
    rows.append({Qt::Key_Semicolon, 186, QStringLiteral(";")});
    rows.append({Qt::Key_Apostrophe, 222, QStringLiteral("'")});
    rows.append({Qt::Key_Comma, 188, QStringLiteral(",")});
    rows.append({Qt::Key_BracketLeft, 219, QStringLiteral("[")});
    rows.append({Qt::Key_Backslash, 220, QStringLiteral("\\")});
    rows.append({Qt::Key_BracketRight, 221, QStringLiteral("]")});
    rows.append({Qt::Key_Equal, 187, QStringLiteral("=")});
    rows.append({Qt::Key_QuoteLeft, 192, QStringLiteral("`")});
    return rows;
}

} // namespace

const QVector<KeyNameEntry> KEY_NAME_LIST = buildKeyNames();

const QVector<TranslateLanguageEntry> TRANSLATE_LANGUAGE_LIST = {
    {QStringLiteral("zh"), QStringLiteral("普通话"), QStringLiteral("中")},
    {QStringLiteral("zh"), QStringLiteral("普通话繁体"), QStringLiteral("中")},
    {QStringLiteral("yue"), QStringLiteral("粤语"), QStringLiteral("粤")},
    {QStringLiteral("yue"), QStringLiteral("粤语繁体"), QStringLiteral("粤")},
    {QStringLiteral("en"), QStringLiteral("英语"), QStringLiteral("英")},
    {QStringLiteral("wyw"), QStringLiteral("文言文"), QStringLiteral("文")},
    {QStringLiteral("jp"), QStringLiteral("日语"), QStringLiteral("日")},
    {QStringLiteral("kor"), QStringLiteral("韩语"), QStringLiteral("韩")},
    {QStringLiteral("fra"), QStringLiteral("法语"), QStringLiteral("法")},
    {QStringLiteral("spa"), QStringLiteral("西班牙语"), QStringLiteral("西")},
    {QStringLiteral("th"), QStringLiteral("泰语"), QStringLiteral("泰")},
    {QStringLiteral("ara"), QStringLiteral("阿拉伯语"), QStringLiteral("阿")},
    {QStringLiteral("ru"), QStringLiteral("俄语"), QStringLiteral("俄")},
    {QStringLiteral("pt"), QStringLiteral("葡萄牙语"), QStringLiteral("葡")},
    {QStringLiteral("de"), QStringLiteral("德语"), QStringLiteral("德")},
    {QStringLiteral("it"), QStringLiteral("意大利语"), QStringLiteral("意")},
    {QStringLiteral("el"), QStringLiteral("希腊语"), QStringLiteral("希")},
    {QStringLiteral("nl"), QStringLiteral("荷兰语"), QStringLiteral("荷")},
    {QStringLiteral("pl"), QStringLiteral("波兰语"), QStringLiteral("波")},
    {QStringLiteral("bul"), QStringLiteral("保加利亚语"), QStringLiteral("保")},
    {QStringLiteral("est"), QStringLiteral("爱沙尼亚语"), QStringLiteral("爱")},
    {QStringLiteral("dan"), QStringLiteral("丹麦语"), QStringLiteral("丹")},
    {QStringLiteral("fin"), QStringLiteral("芬兰语"), QStringLiteral("芬")},
    {QStringLiteral("cs"), QStringLiteral("捷克语"), QStringLiteral("捷")},
    {QStringLiteral("rom"), QStringLiteral("罗马尼亚语"), QStringLiteral("罗")},
    {QStringLiteral("slo"), QStringLiteral("斯洛文尼亚语"), QStringLiteral("斯")},
    {QStringLiteral("swe"), QStringLiteral("瑞典语"), QStringLiteral("瑞")},
    {QStringLiteral("hu"), QStringLiteral("匈牙利语"), QStringLiteral("匈")},
    {QStringLiteral("vie"), QStringLiteral("越南语"), QStringLiteral("越")},
};

const QVector<DialectEntry> DIALECT_LIST = {
    {15362, QStringLiteral("普通话"), QStringLiteral("中"), QStringLiteral("中")},
    {16372, QStringLiteral("粤语"), QStringLiteral("粤"), QStringLiteral("粤")},
    {18372, QStringLiteral("四川话"), QStringLiteral("川"), QStringLiteral("中")},
    {17372, QStringLiteral("英语"), QStringLiteral("英"), QStringLiteral("英")},
};

const QVector<ConjunctionPair> CONJUNCTION_LIST = {
    {QStringLiteral("既"), QStringLiteral("又")},     {QStringLiteral("先"), QStringLiteral("再")},
    {QStringLiteral("是"), QStringLiteral("还是")},   {QStringLiteral("先"), QStringLiteral("然后")},
    {QStringLiteral("不光"), QStringLiteral("也")},   {QStringLiteral("只有"), QStringLiteral("才")},
    {QStringLiteral("无论"), QStringLiteral("都")},   {QStringLiteral("如果"), QStringLiteral("就")},
    {QStringLiteral("不管"), QStringLiteral("也")},   {QStringLiteral("既然"), QStringLiteral("就")},
    {QStringLiteral("尽管"), QStringLiteral("还")},   {QStringLiteral("即使"), QStringLiteral("也")},
    {QStringLiteral("只要"), QStringLiteral("就")},   {QStringLiteral("不仅"), QStringLiteral("还")},
    {QStringLiteral("不仅"), QStringLiteral("而且")}, {QStringLiteral("尽管"), QStringLiteral("可是")},
    {QStringLiteral("虽然"), QStringLiteral("但是")}, {QStringLiteral("要是"), QStringLiteral("那么")},
    {QStringLiteral("一边"), QStringLiteral("一边")}, {QStringLiteral("既是"), QStringLiteral("也是")},
    {QStringLiteral("与其"), QStringLiteral("不如")}, {QStringLiteral("因为"), QStringLiteral("所以")},
    {QStringLiteral("不但"), QStringLiteral("而且")}, {QStringLiteral("不是"), QStringLiteral("就是")},
    {QStringLiteral("或者"), QStringLiteral("或者")}, {QStringLiteral("要么"), QStringLiteral("要么")},
    {QStringLiteral("宁可"), QStringLiteral("也不")}, {QStringLiteral("首先"), QStringLiteral("然后")},
    {QStringLiteral("接着"), QStringLiteral("最后")}, {QStringLiteral("之所以"), QStringLiteral("是因为")},
};

const QVector<RecogLanguageEntry> RECOG_LANGUAGE_LIST = {
    {QStringLiteral("zh_cn"), QStringLiteral("mandarin"), QStringLiteral("普通话"), QStringLiteral("中"),
     QStringLiteral("中")},
    {QStringLiteral("zh_cn"), QStringLiteral("cantonese"), QStringLiteral("粤语"), QStringLiteral("粤"),
     QStringLiteral("粤")},
    {QStringLiteral("zh_cn"), QStringLiteral("mandarin"), QStringLiteral("四川话"), QStringLiteral("川"),
     QStringLiteral("中")},
    {QStringLiteral("en_us"), QStringLiteral("mandarin"), QStringLiteral("英语"), QStringLiteral("英"),
     QStringLiteral("英")},
};

const QVector<VoiceHintEntry> VOICE_HINT_LIST = {
    {0, QStringLiteral("您可以这样说：打开C盘")},  {1, QStringLiteral("您可以这样说：返回桌面")},
    {2, QStringLiteral("您可以这样说：新建word")}, {3, QStringLiteral("您可以这样说：全选文字")},
    {4, QStringLiteral("您可以这样说：锁定电脑")}, {5, QStringLiteral("您可以这样说：今天天气怎么样")},
};
