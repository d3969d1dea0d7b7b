#include "shell/ui/GameOverPanel.h"

#include "shell/ui/Twips.h"

#include <QFontMetrics>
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

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Captions are data, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Only the text colour: the panel's back colour shows through.
    QPalette palette;
    palette.setColor(QPalette::WindowText, ColorValue(Yellow));
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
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

    blink_ = MakeLabel(this, config_.blinkName, QStringLiteral("Game Over!"),
                       WidgetFont(config_.blinkFamily, config_.blinkPoints, true));
    blink_->setAlignment(Qt::AlignCenter);

    const QFont lineFont = WidgetFont(config_.lineFamily, config_.linePoints, true);
    for (const GameOverPanelConfig::Line& line : config_.lines)
        lines_.push_back(MakeLabel(this, line.name, line.caption, lineFont));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(config_.okName);
    ok_->setFont(WidgetFont(QStringLiteral("Courier New"), 12, true));
    connect(ok_, &QPushButton::clicked, this, &GameOverPanel::pressOk);

    timer_ = new QTimer(this);
    timer_->setObjectName(config_.timerName);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &GameOverPanel::tick);

    hide();
    layoutParts();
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
}

void GameOverPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

void GameOverPanel::layoutParts()
{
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
