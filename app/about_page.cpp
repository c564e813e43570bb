/*
 * Builds the about page: a label showing a picture painted in code, a framed caption under it, and
 * a read-only plain-text box on the right that lists the about lines. The text box shares the
 * window's edit menu and is the only widget given to PageAnchors, with kGrowBoth. The picture is
 * painted once, during construction, at the widget's device pixel ratio, and nothing repaints it
 * afterwards.
 */
#include "app/about_page.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextEdit>
#include <string_view>

#include "app/about_text.h"
#include "app/app_texts.h"
#include "app/page_anchors.h"
#include "app/page_parts.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// The about picture: a golden spiral over its rectangles, this product's own emblem.
QPixmap AboutPicture(QSize size, qreal devicePixelRatio) {
    // Drawn at the screen's resolution, so it stays sharp on a high-density screen.
    QPixmap pixmap(size * devicePixelRatio);
    // With the ratio set on the pixmap, the painter works in logical pixels, so the fixed
    // coordinates below fit a 200×180 area at any ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(QColor(250, 246, 232));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double kPhi = 1.6180339887498949;
    // The first square is 105 wide. Each following square is the previous side divided by kPhi:
    // 105, about 64.9, then 40.1, and so on for eight squares.
    QRectF square(16, 20, 105, 105);
    QPainterPath spiral;
    painter.setPen(QPen(QColor(190, 170, 120), 1));
    // Quarter arcs through successively smaller squares, turning clockwise.
    for (int i = 0; i < 8; ++i) {
        painter.drawRect(square);
        const double side = square.width();
        const double next = side / kPhi;
        // The turn cycles through 0 to 3 and picks the arc's corner and the next square's side.
        // After four steps the same pattern repeats at a smaller scale.
        const int turn = i % 4;
        QRectF arcRect;
        QRectF following;
        switch (turn) {
            case 0:  // arc from bottom-left to top-right, next square to the right
                // The arc's bounding box is twice the side. It is centred on a corner of the
                // square, so a quarter of that circle, with radius equal to the side, crosses the
                // square. Here the centre is the bottom-right corner.
                arcRect = QRectF(square.left(), square.top(), 2 * side, 2 * side);
                following = QRectF(square.right(), square.top(), next, next);
                break;
            case 1:
                arcRect = QRectF(square.left() - side, square.top(), 2 * side, 2 * side);
                following = QRectF(square.right() - next, square.bottom(), next, next);
                break;
            case 2:
                arcRect = QRectF(square.left() - side, square.top() - side, 2 * side, 2 * side);
                following = QRectF(square.left() - next, square.bottom() - next, next, next);
                break;
            default:
                arcRect = QRectF(square.left(), square.top() - side, 2 * side, 2 * side);
                following = QRectF(square.left(), square.top() - next, next, next);
                break;
        }
        // The start angles are 180, 90, 0 and -90 for turns 0 to 3. A sweep of -90 runs clockwise
        // in Qt's angles. In every case each arc ends at the corner where the next arc starts, so
        // arcTo draws no joining line.
        const int startAngle = 180 - 90 * turn;
        // Only the first arc moves the pen. Later arcs continue from the previous end point.
        if (i == 0) spiral.arcMoveTo(arcRect, startAngle);
        spiral.arcTo(arcRect, startAngle, -90);
        square = following;
    }
    // The spiral is collected in a path and drawn after all the rectangles, so it lies on top of
    // their lines.
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    painter.drawPath(spiral);
    QFont font = FaceFont(QStringLiteral("黑体"), 22, true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    // The name goes in a band from y 140 to 174, below the first square, which ends at y 125.
    painter.drawText(QRect(0, 140, size.width(), 34), Qt::AlignCenter, QStringLiteral("Tarnvik"));
    return pixmap;
}

}  // namespace

AboutPage::AboutPage(QMenu& editMenu, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ts4"));
    resize(kPageSize);  // a page not shown yet is not resized by its tab widget

    auto* emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("img1"));
    // The pixmap is painted at exactly this 200×180 logical size.
    emblem->setGeometry(0, 0, 200, 180);
    emblem->setScaledContents(true);
    // The ratio is read once here. The picture is not repainted if the ratio changes later.
    emblem->setPixmap(AboutPicture({200, 180}, devicePixelRatioF()));

    // The caption sits 20 pixels below the 180-pixel-high picture.
    FramedLabel(this, "lbl10", FromUtf8(texts::kAboutLabel), {24, 200, 145, 35});

    auto* text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("redt1"));
    text->setReadOnly(true);
    text->setAcceptRichText(false);
    // The box's x is the page width minus its 673-pixel width, so its right edge meets the page's
    // right edge, and it fills the full page height.
    text->setGeometry(kPageSize.width() - 673, 0, 673, kPageSize.height());
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFont(FaceFont(kNewSongFace, 16, true));
    QPalette palette = text->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, QColor(192, 220, 192));
    text->setPalette(palette);
    QStringList lines;
    for (std::string_view line : kAboutLines)
        lines.append(FromUtf8(line));
    // setPlainText shows the lines as written, with no markup interpreted.
    text->setPlainText(lines.join(u'\n'));
    AttachEditMenu(text, editMenu);

    (new PageAnchors(*this, kPageSize))->anchor(text, PageAnchors::Anchor::kGrowBoth);
}

}  // namespace tarnvik
