// Lays pictures out side by side as Qt draws them, to judge a set at the size players see it.
//
//   contact-sheet OUT.png CELL_PIXELS PICTURE.svg...

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int sheetWidth = 1600;
constexpr int margin = 12;
constexpr int captionHeight = 16;

bool DrawPicture(QPainter& painter, const QString& path, const QRectF& cell) {
    QSvgRenderer picture(path);
    if (!picture.isValid()) {
        return false;
    }
    // The picture keeps its proportions and is centred: a view box of 200 x 100 in a cell of 100
    // becomes 100 x 50, with 25 free above and below.
    QRectF place({}, picture.viewBoxF().size().scaled(cell.size(), Qt::KeepAspectRatio));
    place.moveCenter(cell.center());
    picture.render(&painter, place);
    // The caption lies below the cell, in the strip that the pitch leaves for it.
    painter.drawText(QRectF(cell.bottomLeft(), QSizeF(cell.width(), captionHeight)), Qt::AlignCenter,
                     QFileInfo(path).baseName());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application is constructed, which is when Qt chooses its platform. No
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A missing argument reads as an empty string and so as 0, which the check below turns away
    // along with words and negative numbers.
    const int cell = arguments.value(2).toInt();
    if (arguments.size() < 4 || cell <= 0) {
        std::fputs("Usage: contact-sheet OUT.png CELL_PIXELS PICTURE.svg...\n", stderr);
        return 2;
    }

    const QStringList pictures = arguments.mid(3);
    const int count = static_cast<int>(pictures.size());
    const QSize pitch(cell + margin, cell + margin + captionHeight);
    // With cells of 100 the pitch is 112 x 128, so 1600 / 112 gives 14 columns, and 20 pictures
    // take 33 / 14 = 2 rows. A cell wider than the sheet still gets one column, and a few pictures
    // get no empty ones. The check above ensures that count is at least 1, as the clamp needs.
    const int columns = std::clamp(sheetWidth / pitch.width(), 1, count);
    const int rows = (count + columns - 1) / columns;

    QImage sheet(columns * pitch.width() + margin, rows * pitch.height() + margin, QImage::Format_RGB32);
    sheet.fill(QColor(0xff, 0xec, 0xc7));
    QPainter painter(&sheet);
    painter.setFont(QFont("Dosis", 9, QFont::Bold));
    for (int i = 0; i < count; ++i) {
        const QRect place(margin + i % columns * pitch.width(), margin + i / columns * pitch.height(), cell, cell);
        if (!DrawPicture(painter, pictures[i], place)) {
            std::fprintf(stderr, "%s is not a picture that Qt can draw.\n", qPrintable(pictures[i]));
            return 1;
        }
    }
    return sheet.save(arguments[1]) ? 0 : 1;
}
