#include "shell/ui/RulesViewer.h"

#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace shell::ui {

namespace {

const QString SurfaceFamily = QStringLiteral("Courier New");

QFont RunFont(const shell::TextStyle& style)
{
    return WidgetFont(SurfaceFamily, style.points, style.bold, style.italic, style.underline);
}

} // namespace

// The text surface: keeps the printed runs and draws them again whenever it is painted. Its
// sunken border lies just outside the viewport on the left, which is why the surface sits a little
// left of the viewport's edge.
class RulesSurface : public QFrame {
public:
    RulesSurface(int designHeight, QWidget* parent)
        : QFrame(parent)
        , designHeight_(designHeight)
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
        setPalette(palette);
        setFont(WidgetFont(SurfaceFamily, 10));
    }

    // Lays the runs out as printing does: each at the print position, which moves right by the
    // text's width; a line end goes back to the left edge and down by the height of a line in
    // the font in effect. Returns the height the surface needs to show every line whole.
    int print(const std::vector<shell::PrintedLine>& lines)
    {
        pieces_.clear();
        int y = 0;
        int bottom = 0;
        for (const shell::PrintedLine& line : lines) {
            int x = 0;
            for (const shell::StyledRun& run : line.runs) {
                Piece piece{QPoint(x, y), FromLatin1(run.text), RunFont(run.style),
                            ColorValue(run.style.colour)};
                const QFontMetrics metrics(piece.font);
                x += metrics.horizontalAdvance(piece.text);
                bottom = std::max(bottom, y + metrics.height());
                pieces_.push_back(std::move(piece));
            }
            y += QFontMetrics(RunFont(line.end)).lineSpacing();
        }
        update();
        return std::max(designHeight_, std::max(bottom, y) + 2 * frameWidth());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        // Where the surface starts left of the viewport's inside, the text starts a pixel inside
        // it, so that no letter is cut or touches the edge.
        const int hidden = parentWidget()->contentsRect().left() + 1 - (x() + contentsRect().left());
        painter.translate(contentsRect().topLeft() + QPoint(std::max(0, hidden), 0));
        for (const Piece& piece : pieces_) {
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            painter.drawText(piece.at + QPoint(0, QFontMetrics(piece.font).ascent()), piece.text);
        }
    }

private:
    struct Piece {
        QPoint at; // top left
        QString text;
        QFont font;
        QColor colour;
    };
    int designHeight_;
    std::vector<Piece> pieces_;
};

RulesViewer::RulesViewer(const shell::RulesViewerSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QString::fromStdString(settings.formName));
    setWindowTitle(FromLatin1(settings.caption));
    setFixedSize(Px(settings.windowWidth), Px(settings.windowHeight));

    viewport_ = new QFrame(this);
    viewport_->setObjectName(QStringLiteral("Frame2"));
    viewport_->setFrameShape(QFrame::Box);
    viewport_->setFrameShadow(QFrame::Sunken);
    const shell::TwipBox& v = settings.viewport;
    PlaceTwips(viewport_, v.left, v.top, v.width, v.height);

    const shell::TwipBox& s = settings.surface;
    surface_ = new RulesSurface(Px(s.height), viewport_);
    surface_->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(surface_, s.left, s.top, s.width, s.height);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("VScroll1"));
    scrollBar_->setRange(0, 100);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(10);
    const shell::TwipBox& b = settings.scrollBar;
    PlaceTwips(scrollBar_, b.left, b.top, b.width, b.height);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &RulesViewer::scrollTo);

    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setFont(WidgetFont(QStringLiteral("Arial"), 9.75, true));
    const shell::TwipBox& c = settings.closeButton;
    PlaceTwips(close_, c.left, c.top, c.width, c.height);
    connect(close_, &QPushButton::clicked, this, &RulesViewer::closeClicked);
}

QWidget* RulesViewer::surface() const
{
    return surface_;
}

void RulesViewer::setLines(std::vector<shell::PrintedLine> lines)
{
    lines_ = std::move(lines);
    surface_->resize(surface_->width(), surface_->print(lines_));
}

void RulesViewer::scrollTo(int value)
{
    const double top = shell::RulesSurfaceTop(surface_->height(), viewport_->height(), value);
    surface_->move(surface_->x(), static_cast<int>(std::lround(top)));
}

} // namespace shell::ui
