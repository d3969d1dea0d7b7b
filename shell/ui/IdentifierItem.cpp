#include "shell/ui/IdentifierItem.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>
#include <algorithm>
#include <utility>
#include <vector>

namespace shell::ui {

namespace {

// The width the bar gives an item of this text, as its own layout measures it.
int NaturalWidth(const QStyle* style, const QMenuBar* bar, const QString& text)
{
    if (text.isEmpty())
        return 0;
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.menuRect = bar->rect();
    option.text = text;
    const QSize textSize = bar->fontMetrics().size(Qt::TextShowMnemonic, text);
    return style->sizeFromContents(QStyle::CT_MenuBarItem, &option, textSize, bar).width();
}

// The bar's own layout, from the left: its panel, a margin, then every visible item followed by
// the item spacing; an item that reaches past the panel's inside goes into the overflow.
struct BarMetrics {
    int panel;
    int start;
    int spacing;
};

BarMetrics MetricsOf(const QStyle* style, const QMenuBar* bar)
{
    const int panel = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    return {panel, panel + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) + spacing, spacing};
}

bool IsBlank(const QAction* action)
{
    return !action->text().isEmpty() && action->text().trimmed().isEmpty();
}

// Everything the bar's items take from its width at their own sizes.
int ItemsWidth(const QStyle* style, const QMenuBar* bar)
{
    const BarMetrics m = MetricsOf(style, bar);
    int width = m.start + m.panel - m.spacing;
    for (const QAction* action : bar->actions())
        if (action->isVisible() && !action->isSeparator())
            if (const int item = NaturalWidth(style, bar, action->text()); item > 0)
                width += item + m.spacing;
    return width;
}

// The width `action` gets on the bar: the blank items that space the bar out give their room up
// first, then the identifier; the other items keep their own. An item of no width takes no
// spacing either.
int ShrunkWidth(const QStyle* style, const QMenuBar* bar, const QAction* identifier, const QAction* action)
{
    const BarMetrics m = MetricsOf(style, bar);
    int room = bar->width() - m.start - m.panel + m.spacing;
    std::vector<std::pair<const QAction*, int>> blanks;
    int wanted = 0;
    for (const QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const int item = NaturalWidth(style, bar, a->text());
        if (item <= 0)
            continue;
        if (IsBlank(a))
            blanks.emplace_back(a, item);
        else if (a == identifier)
            wanted = item;
        else
            room -= item + m.spacing;
    }
    int left = room - (wanted + m.spacing);
    for (auto& [blank, width] : blanks) {
        width = std::clamp(left - m.spacing, 0, width);
        if (width > 0)
            left -= width + m.spacing;
        if (blank == action)
            return width;
    }
    return std::clamp(left + wanted, 0, wanted);
}

class IdentifierStyle : public QProxyStyle {
public:
    IdentifierStyle(QMenuBar* bar, QAction* item)
        : item_(item)
    {
        setParent(bar);
        bar->installEventFilter(this);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (type == CT_MenuBarItem && bar && item_)
            if (const QAction* action = actionOf(bar, option))
                result.setWidth(std::min(result.width(), ShrunkWidth(baseStyle(), bar, item_, action)));
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (element != CE_MenuBarItem || !bar || !item_ || actionOf(bar, option) != item_) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem shown = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const int padding = NaturalWidth(baseStyle(), bar, shown.text) -
                            shown.fontMetrics.size(Qt::TextShowMnemonic, shown.text).width();
        shown.text = shown.fontMetrics.elidedText(shown.text, Qt::ElideRight, shown.rect.width() - padding,
                                                  Qt::TextShowMnemonic);
        QProxyStyle::drawControl(element, &shown, painter, widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The bar shows no tooltips of its own items.
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (bar && item_ && event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            if (bar->actionAt(help->pos()) == item_) {
                QToolTip::showText(help->globalPos(), item_->toolTip(), bar, bar->actionGeometry(item_));
                return true;
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    // The item an option was made for: the identifier, or a blank, known by its text.
    const QAction* actionOf(const QMenuBar* bar, const QStyleOption* option) const
    {
        const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!menuItem)
            return nullptr;
        if (menuItem->text == item_->text())
            return item_;
        for (const QAction* action : bar->actions())
            if (IsBlank(action) && action->isVisible() && action->text() == menuItem->text)
                return action;
        return nullptr;
    }

    QPointer<QAction> item_;
};

} // namespace

void KeepIdentifierInSight(QMenuBar* bar, QAction* item)
{
    bar->setStyle(new IdentifierStyle(bar, item));
    const auto showWhole = [item] {
        if (item->toolTip() != item->text())
            item->setToolTip(item->text());
    };
    QObject::connect(item, &QAction::changed, item, showWhole);
    showWhole();
}

int MenuBarFullWidth(const QMenuBar* bar)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(bar->style());
    return ItemsWidth(proxy ? proxy->baseStyle() : bar->style(), bar);
}

} // namespace shell::ui
