#pragma once

#include <QString>

class QAbstractButton;
class QIcon;
class QLabel;
class QWidget;

// The one way a window puts a picture on a widget. Each call records the resolved resource path
// on the widget (see imagePath), so tests can tell which picture is shown; a missing resource
// is logged, so a misspelt name shows up at once.
namespace ImageHelper {

// Dynamic properties holding the recorded paths.
constexpr const char kImageProperty[] = "vorlixImage";
constexpr const char kHoverImageProperty[] = "vorlixImageHover";
constexpr const char kPressedImageProperty[] = "vorlixImagePressed";

// folder + name, e.g. (":/res/1/", "icon.svg") -> ":/res/1/icon.svg".
QString resolve(const QString &folder, const QString &name);

// The style-sheet property that fills a widget with the picture at `path`: "image" for a vector
// picture, which its icon engine draws at the widget's size (keeping its shape), "border-image"
// for a bitmap. A vector picture as a border image is scaled as a bitmap, and its words smear.
QString fillProperty(const QString &path);

// A borderless picture button: one picture for each of normal, hover and pressed, filling the
// button (see fillProperty).
void setButtonImages(QAbstractButton *button, const QString &normal, const QString &hover,
                     const QString &pressed);

// A label showing one picture, scaled to the label's size; a vector one is drawn at that size.
void setLabelImage(QLabel *label, const QString &path);

// A widget (a frame, say) whose whole area shows one picture behind its children; `extraStyle`
// is added to the widget's own rule ("border-radius:2px;").
void setBackgroundImage(QWidget *widget, const QString &path, const QString &extraStyle = QString());

// A widget (a frame, mostly) drawing one picture from its style sheet, selected by its object
// name: `kind` is "image", "background" or "background-image".
void setStyledImage(QWidget *widget, const QString &kind, const QString &path);

// A style sheet drawing `path`, set only when the widget is first shown, so that its picture
// is not decoded before: for the large backgrounds of windows made at start and shown much
// later, if ever. The picture is recorded at once. The sheets of setButtonImages,
// setBackgroundImage and setStyledImage wait for the first show the same way when the widget
// is not visible yet; a sheet set on the widget in the meantime wins.
void setImageSheetOnFirstShow(QWidget *widget, const QString &sheet, const QString &path);

// The style sheet the widget shows with: one held back for its first show, else its own.
QString styleSheetWhenShown(const QWidget *widget);

// Sets the widget's whole style sheet, still held back for the first show when one is: for
// a sheet made from styleSheetWhenShown (a rule added to a picture button's, say).
void setStyleSheet(QWidget *widget, const QString &sheet);
// Adds rules to the end of the sheet the widget shows with.
void appendStyleSheet(QWidget *widget, const QString &rules);

// The icon drawn from `path`, made once and shared: an icon decodes its bitmap when it is made,
// and the language lists show the same flags in many items.
QIcon sharedIcon(const QString &path);

// What setButtonImages/setLabelImage last put on the widget (normal state), empty when nothing.
QString imagePath(const QWidget *widget);

} // namespace ImageHelper
