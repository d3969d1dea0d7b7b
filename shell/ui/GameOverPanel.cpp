#include "shell/ui/GameOverPanel.h"

#include "shell/ui/Twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace shell::ui {

namespace {

constexpr unsigned Yellow = 0xFFFF;

// The length of text without its trailing blanks.
qsizetype VisibleLength(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == QLatin1Char(' '))
        --length;
    return length;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  unsigned colour)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Captions are data, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Only the text colour: the panel's back colour shows through.
    QPalette palette;
    palette.setColor(QPalette::WindowText, ColorValue(colour));
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

void Place(QWidget* widget, const QRectF& twips)
{
    PlaceTwips(widget, twips.left(), twips.top(), twips.width(), twips.height());
}

QWidget* ColourBlock(QWidget* parent, const QString& name, unsigned colour, const QRectF& place)
{
    auto* block = new QWidget(parent);
    block->setObjectName(name);
    QPalette palette;
    palette.setColor(QPalette::Window, ColorValue(colour));
    block->setPalette(palette);
    block->setAutoFillBackground(true);
    Place(block, place);
    return block;
}

} // namespace

GameOverPanel::GameOverPanel(const GameOverPanelConfig& config, QWidget* parent)
    : QFrame(parent)
    , config_(config)
{
    setObjectName(config_.panelName);
    QPalette palette;
    palette.setColor(QPalette::Window, ColorValue(config_.backColour));
    setPalette(palette);
    setAutoFillBackground(true);

    const unsigned textColour = config_.fixed ? config_.fixed->textColour : Yellow;
    blink_ = MakeLabel(this, config_.blinkName, QStringLiteral("Game Over!"),
                       WidgetFont(config_.blinkFamily, config_.blinkPoints, true), textColour);
    blink_->setAlignment(Qt::AlignCenter);

    const QFont lineFont = WidgetFont(config_.lineFamily, config_.linePoints, true);
    for (const GameOverPanelConfig::Line& line : config_.lines)
        lines_.push_back(MakeLabel(this, line.name, line.caption, lineFont, textColour));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(config_.okName);
    ok_->setFont(
        WidgetFont(QStringLiteral("Courier New"), config_.fixed ? config_.fixed->okPoints : 12, true));
    connect(ok_, &QPushButton::clicked, this, &GameOverPanel::pressOk);
    if (config_.fixed)
        buildFixedLook(*config_.fixed);

    timer_ = new QTimer(this);
    timer_->setObjectName(config_.timerName);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &GameOverPanel::tick);

    hide();
    layoutParts();
}

void GameOverPanel::buildFixedLook(const GameOverPanelConfig::FixedLayout& fixed)
{
    frame_ = new QGroupBox(fixed.caption, this);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::WindowText, ColorValue(fixed.captionColour));
    frame_->setPalette(palette);
    frame_->setFont(WidgetFont(fixed.captionFamily, fixed.captionPoints, true, true));
    frame_->lower();

    QWidget* block = ColourBlock(this, fixed.blockName, fixed.blockColour, fixed.block);
    QWidget* strip = ColourBlock(this, fixed.stripName, fixed.blockColour, fixed.strip);
    for (std::size_t i = 0; i < lines_.size() && i < fixed.lines.size(); ++i) {
        const GameOverPanelConfig::FixedLine& place = fixed.lines[i];
        lines_[i]->setParent(strip);
        lines_[i]->setFont(WidgetFont(config_.lineFamily, place.points, true, place.italic));
        Place(lines_[i], place.place);
    }
    // Too wide for one line at its size, "Game Over!" takes two.
    blink_->setWordWrap(true);
    Place(blink_, fixed.blink);
    Place(ok_, fixed.ok);
    block->stackUnder(blink_);
}

void GameOverPanel::showResult(const QStringList& lines)
{
    const std::size_t count = std::min(lines_.size(), static_cast<std::size_t>(lines.size()));
    for (std::size_t i = 0; i < count; ++i)
        lines_[i]->setText(lines.at(static_cast<qsizetype>(i)));
    layoutParts();
    if (!isHidden())
        return; // already up: the blink goes on where it is
    show();
    raise();
    timer_->start();
}

void GameOverPanel::tick()
{
    blink_->setHidden(!blink_->isHidden());
}

void GameOverPanel::pressOk()
{
    if (config_.okShowsLabelFirst) {
        blink_->show();
        timer_->stop();
        hide();
    } else {
        hide();
        timer_->stop();
    }
    emit okPressed();
}

void GameOverPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (frame_)
        frame_->setGeometry(rect());
    layoutParts();
}

void GameOverPanel::layoutParts()
{
    if (config_.fixed)
        return; // every part stands where the layout puts it
    if (config_.places) {
        Place(blink_, config_.places->blink);
        for (std::size_t i = 0; i < lines_.size() && i < config_.places->lines.size(); ++i)
            Place(lines_[i], config_.places->lines[i]);
        Place(ok_, config_.places->ok);
        return;
    }

    const int w = width();
    const int h = height();

    // The result lines as one block. The texts keep their blanks, but the trailing ones show
    // nothing: the block is as wide as the widest line without them, or a score line's sixteen
    // blanks would push it against the left edge.
    int blockWidth = 0;
    int blockHeight = 0;
    for (QLabel* line : lines_) {
        const QString shown = line->text().left(VisibleLength(line->text()));
        blockWidth = std::max(blockWidth, line->fontMetrics().horizontalAdvance(shown));
        blockHeight += line->sizeHint().height();
    }
    const int blinkHeight = blink_->sizeHint().height();
    const QSize hint = ok_->sizeHint();
    // The margins give way where three result lines leave little room (the number-line panel).
    const int spare = h - blinkHeight - blockHeight - hint.height();
    const int margin = std::clamp(spare / 2, 0, std::max(4, h / 20));

    // "Game Over!" across the top.
    blink_->setGeometry(0, margin, w, blinkHeight);

    // OK at the bottom centre.
    const int okWidth = std::min(w, std::max(hint.width(), w / 4));
    const int okTop = h - margin - hint.height();
    ok_->setGeometry((w - okWidth) / 2, okTop, okWidth, hint.height());

    // The lines between them, centred both ways.
    const int spaceTop = margin + blinkHeight;
    int top = spaceTop + std::max(0, (okTop - spaceTop - blockHeight) / 2);
    const int left = std::max(0, (w - blockWidth) / 2);
    for (QLabel* line : lines_) {
        const int lineHeight = line->sizeHint().height();
        line->setGeometry(left, top, std::max(0, w - left), lineHeight);
        top += lineHeight;
    }
}

} // namespace shell::ui
