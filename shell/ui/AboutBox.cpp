/*
 * Builds the About box from the program's settings and turns Enter, Escape or a click into one
 * signal, okClicked; closing the box is left to whoever receives it. The constructor places
 * everything once, in twips, on a box of fixed size. The text column is stacked by a running top,
 * so a title or further version lines push the description down.
 */
#include "shell/ui/AboutBox.h"

#include "shell/ui/AboutArt.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace shell::ui {

namespace {

const QString Family = QStringLiteral("Arial");

// The box's own layout, in twips.
constexpr double BoxWidth = 5730;
constexpr double BoxHeight = 3180;
constexpr double TextLeft = 1560;
constexpr double TextWidth = 3930;

QLabel* AddLabel(QWidget* parent, const std::string& name, const std::string& text, const QFont& font)
{
    auto* label = new QLabel(FromLatin1(text), parent);
    label->setObjectName(QString::fromStdString(name));
    label->setFont(font);
    return label;
}

// A picture drawn by draw at the screen's own pixels, so that a scaled display shows it sharp.
template <typename Draw>
QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& place, Draw draw)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    const qreal dpr = parent->devicePixelRatioF();
    // The drawing gets device pixels and the ratio set on the pixmap scales it back: a place 16
    // wide at a ratio of 1.5 is drawn 24 wide and still shown as 16.
    QPixmap pixmap = draw((QSizeF(place.size()) * dpr).toSize());
    pixmap.setDevicePixelRatio(dpr);
    picture->setPixmap(pixmap);
    picture->setGeometry(place);
    return picture;
}

} // namespace

AboutBox::AboutBox(shell::Program program, QWidget* parent)
    : QWidget(parent)
{
    const shell::AboutBoxSettings& settings = shell::AboutBoxSettingsFor(program);
    setObjectName(QString::fromStdString(settings.formName));
    setWindowTitle(FromLatin1(settings.caption));
    setFixedSize(Px(BoxWidth), Px(BoxHeight));

    const QRect image2 = TwipRect(240, 240, 1080, 1080);
    AddPicture(this, QStringLiteral("Image2"), image2,
               [program](QSize size) { return AboutPicture(program, size); });
    if (settings.smallPictures) {
        for (int i = 0; i < 4; ++i) {
            // A pitch of 270 with a width of 240 leaves gaps of 30; the fourth picture starts at
            // 1065.
            const QRect box = TwipRect(255 + i * 270, 1500, 240, 300);
            AddPicture(this, QStringLiteral("Image1(%1)").arg(i), box,
                       [program, i](QSize size) { return AboutSmallPicture(program, i, size); });
        }
    }

    // Where a title stands above it, the version line sits below; otherwise the version lines
    // name the program themselves.
    double top = 240;
    if (!settings.title.empty()) {
        AddLabel(this, "lblTitle", settings.title, WidgetFont(Family, 13.5, true))
            ->setGeometry(TwipRect(TextLeft, top, TextWidth, 420));
        top += 480;
    }
    // Without a title, the first version line alone is larger and bold and serves as the heading.
    bool first = settings.title.empty();
    for (const shell::AboutLabel& version : settings.versionLabels) {
        AddLabel(this, version.name, version.text, WidgetFont(Family, first ? 9.75 : 8.25, first))
            ->setGeometry(TwipRect(TextLeft, top, TextWidth, 300));
        top += 330;
        first = false;
    }

    QLabel* description = AddLabel(this, "lblDescription", settings.description, WidgetFont(Family, 8.25));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a title and two version lines, top is 240 + 480 + 2 * 330 = 1380 and the description
    // starts at 1500.
    description->setGeometry(TwipRect(TextLeft, top + 120, TextWidth, 1260));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setFont(WidgetFont(Family, 8.25));
    // Qt gives a default button its dialog-wide Enter only inside a QDialog. This box is a plain
    // QWidget, so keyPressEvent covers the keys that the focused child leaves unhandled.
    ok_->setDefault(true);
    ok_->setGeometry(TwipRect(4230, 2610, 1260, 375));
    ok_->setFocus();
    setFocusProxy(ok_);
    connect(ok_, &QPushButton::clicked, this, &AboutBox::okClicked);
}

// OK is the default and the cancel button: Enter and Escape press it wherever the focus is.
void AboutBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Going through click() makes the keys follow the same path as the mouse, by way of
        // clicked to okClicked.
        ok_->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace shell::ui
