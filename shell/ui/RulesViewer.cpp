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

// The start of text that reaches past room, with some characters to spare for a font whose
// pairs draw narrower than their characters one by one; all of a text that does not.
QString Reaching(const QString& text, const QFontMetrics& metrics, int room)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        width += metrics.horizontalAdvance(text[i]);
        if (width > room + room / 4)
            return text.left(i + 1);
    }
    return text;
}

} // namespace

// The text surface: keeps the printed runs and draws them again whenever it is painted. Its
// sunken border lies just outside the viewport on the left, which is why the surface sits a little
// left of the viewport's edge.
class RulesSurface : public QFrame {
public:
    explicit RulesSurface(QWidget* parent)
        : QFrame(parent)
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
        setPalette(palette);
        setFont(WidgetFont(SurfaceFamily, 10));
    }

    // The most lines that can start on the surface: every one at least a line of 1-point type.
    std::size_t lineCapacity() const
    {
        shell::TextStyle smallest;
        smallest.points = 1;
        const int spacing = std::max(1, QFontMetrics(RunFont(smallest)).lineSpacing());
        return static_cast<std::size_t>(contentsRect().height() / spacing) + 1;
    }

    // Lays the runs out as printing does: each at the print position, which moves right by the
    // text's width; a line end goes back to the left edge and down by the height of a line in
    // the font in effect. The surface keeps its size, so what starts beyond its right or bottom
    // edge is left out, and a run is kept only as far as it reaches.
    void print(const std::vector<shell::PrintedLine>& lines)
    {
        pieces_.clear();
        const int width = contentsRect().width();
        const int height = contentsRect().height();
        int y = 0;
        for (const shell::PrintedLine& line : lines) {
            if (y >= height)
                break;
            int x = 0;
            for (const shell::StyledRun& run : line.runs) {
                if (x >= width)
                    break;
                const QFont font = RunFont(run.style);
                const QFontMetrics metrics(font);
                Piece piece{QPoint(x, y), Reaching(FromLatin1(run.text), metrics, width - x), font,
                            ColorValue(run.style.colour)};
                x += metrics.horizontalAdvance(piece.text);
                pieces_.push_back(std::move(piece));
            }
            y += QFontMetrics(RunFont(line.end)).lineSpacing();
        }
        update();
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
    surface_ = new RulesSurface(viewport_);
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

std::size_t RulesViewer::lineCapacity() const
{
    return surface_->lineCapacity();
}

void RulesViewer::setLines(std::vector<shell::PrintedLine> lines)
{
    lines_ = std::move(lines);
    surface_->print(lines_);
}

void RulesViewer::scrollTo(int value)
{
    const double top = shell::RulesSurfaceTop(surface_->height(), viewport_->height(), value);
    surface_->move(surface_->x(), static_cast<int>(std::lround(top)));
}

} // namespace shell::ui
