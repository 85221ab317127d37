#include "driver/TemporaryFolder.h"
#include "platform/device/Folders.h"
#include "platform/host/HeadlessHost.h"
#include "platform/scene/qt/Node.h"
#include "platform/scene/qt/PictureItem.h"
#include "platform/scene/qt/QuickStage.h"
#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Cancellation.h"
#include "support/LogWatch.h"

#include <QBuffer>
#include <QDirIterator>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThreadPool>
#include <gmock/gmock.h>

#include <fstream>
#include <ranges>
#include <thread>

namespace dishwave {
namespace {

using testing::SizeIs;

// A piece of art as a picture draws it, at a scale, in that many bands.
QImage DrawArt(const QString& file, QSizeF naturalSize, qreal scale, int bands) {
    const QRectF area({}, naturalSize);
    const QSize pixels = (naturalSize * scale).toSize();
    const RasterItem::Sketch sketch{.paint = [&](QPainter& painter) { PictureItem::PaintArt(file, painter, area); }};
    const QTransform transform = QTransform::fromScale(pixels.width() / area.width(), pixels.height() / area.height());
    return RasterItem::Paint(sketch, pixels, transform, bands);
}

QSizeF NaturalSize(const QString& file) {
    std::ifstream svg(file.toStdString());
    std::string head;
    std::getline(svg, head, '>');
    const auto number = [&](const std::string& name) {
        const std::size_t at = head.find(" " + name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(head.substr(at + name.size() + 3));
    };
    return {number("width"), number("height")};
}

// Lines of a pixel or less are drawn otherwise within a band, so a picture with any is drawn whole; every other
// picture of the game looks the same drawn in bands.
TEST(Drawings, ArtThatMayBeDrawnInBandsLooksTheSameInBands) {
    constexpr qreal widestThinLine = 1.25;
    const QString art = QString::fromStdString((ShippedAssets() / "art").string());
    int banded = 0;
    for (QDirIterator files(art, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QSizeF size = NaturalSize(file);
        // The largest pictures are those that are banded in the game, at about half their size.
        if (size.width() * size.height() < 200'000) {
            continue;
        }
        for (const qreal scale : {0.5, 1.0}) {
            if (PictureItem::ThinnestLineOf(file) * scale > widestThinLine) {
                ++banded;
                EXPECT_EQ(DrawArt(file, size, scale, 1), DrawArt(file, size, scale, 5)) << file.toStdString() << scale;
            }
        }
    }
    EXPECT_GT(banded, 3);
}

TEST(Drawings, TheThinnestLineOfArtCountsItsTransformsAndUses) {
    const driver::TemporaryFolder folder;
    const std::pair<const char*, qreal> cases[] = {
        {R"svg(<svg width="200" height="100" viewBox="0 0 400 200"><rect width="9" height="9"/></svg>)svg",
         std::numeric_limits<qreal>::infinity()},
        {R"svg(<svg width="200" height="100" viewBox="0 0 400 200"><path stroke="#000" stroke-width="4" d="M0 0L9 9"/>
            <g transform="translate(5 5) scale(0.5 0.25)"><path stroke="#000" stroke-width="6" d="M0 0L9 9"/></g></svg>)svg",
         0.75},
        {R"svg(<svg width="100" height="100"><g stroke="#000"><rect width="9" height="9"/></g>
            <rect stroke="none" stroke-width="0.1" width="9" height="9"/></svg>)svg",
         1},
        {R"svg(<svg width="100" height="100"><defs><path id="a" stroke="#000" stroke-width="8" d="M0 0L9 9"/></defs>
            <use href="#a"/><g transform="rotate(30) scale(0.25)"><use href="#a"/></g></svg>)svg",
         2},
        {R"svg(<svg width="100" height="100"><path style="stroke:#000" d="M0 0L9 9"/></svg>)svg", 0},
        {R"svg(<svg width="100" height="100"><g transform="skewX(20)"><path stroke="#000" d="M0 0L9 9"/></g></svg>)svg",
         0},
        {R"svg(<svg width="100" height="100"><path stroke="#000" d="M0 0L9 9"></svg>)svg", 0},
    };
    int made = 0;
    for (const auto& [svg, thinnest] : cases) {
        const std::filesystem::path file = folder.Path() / fmt::format("art{}.svg", ++made);
        std::ofstream(file) << svg;
        EXPECT_DOUBLE_EQ(PictureItem::ThinnestLineOf(QString::fromStdString(file.string())), thinnest) << svg;
    }
}

TEST(Drawings, WhatIsLoggedWhilePaintingIsHeardOnceOnThePaintersThread) {
    test::LogWatch log;
    const RasterItem::Sketch sketch{.paint = [](QPainter& painter) {
        painter.fillRect(0, 0, 4, 4, Qt::red);
        Log::Fault("A band was painted badly.");
    }};
    static_cast<void>(RasterItem::Paint(sketch, {4, 8}, {}, 8));
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(SizeIs(8), testing::Each(std::string("A band was painted badly."))));
}

// Qt would hand the rows of a large fill to its thread pool and wait for them, which costs more than it saves at our
// sizes; the program tells Qt that every thread is one of the pool's, so that each paints in place. With the pool
// busy, a fill handed to it would wait for the pool. Should a newer Qt no longer ask, this fails.
TEST(Drawings, APainterFillsInPlaceWithoutQtsThreadPool) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore release;
    std::atomic<int> waitedInVain = 0;
    for (int thread = 0; thread < pool.maxThreadCount(); ++thread) {
        pool.start([&] { waitedInVain += release.tryAcquire(1, 5000) ? 0 : 1; });
    }

    // A picture scaled as a drawing shows it: its rows are what Qt would hand over.
    QImage art(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    art.fill(QColor(10, 200, 30, 200));
    QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, 1200, 1200), art);
    }
    release.release(pool.maxThreadCount());
    pool.waitForDone();
    EXPECT_EQ(waitedInVain, 0);
    EXPECT_GT(image.pixelColor(600, 600).alpha(), 0);
}

class Drawn : public testing::Test {
protected:
    Drawn() {
        std::filesystem::create_directories(assets.Path() / "templates");
        std::filesystem::create_directories(assets.Path() / "art");
        // Large enough to be drawn in bands, with lines too wide to keep it whole.
        std::ofstream(assets.Path() / "art" / "big.svg")
            << R"svg(<svg width="1080" height="1920"><rect width="1080" height="1920" fill="#3060c0"/>)svg"
            << R"svg(<circle cx="540" cy="960" r="400" fill="#fff" stroke="#000" stroke-width="20"/></svg>)svg";
        std::ofstream(assets.Path() / "art" / "red.svg")
            << R"svg(<svg width="1080" height="1920"><rect width="1080" height="1920" fill="#f00"/></svg>)svg";
    }

    Template Write(const std::string& qml) {
        const std::string name = fmt::format("Sample{}", ++made);
        std::ofstream(assets.Path() / "templates" / (name + ".qml")) << "import QtQuick\nimport Engine\n" << qml;
        return stage.LoadTemplate(name);
    }

    Transform Make(const std::string& qml) { return Write(qml).Instantiate(stage.Canvas()); }

    // A frame, drawn as a window draws it.
    void Step() {
        host.Tick();
        host.Draw();
    }

    // Frames until no drawing is under way: a busy machine may take more than one frame's wait to paint one.
    void StepUntilDrawn() {
        Step();
        for (int frame = 0; frame < 100 && RasterItem::DrawingsUnderWay() > 0; ++frame) {
            Step();
        }
    }

    QImage Screen() {
        const std::filesystem::path file = assets.Path() / "screen.png";
        host.SaveScreenshot(file);
        return QImage(QString::fromStdString(file.string()));
    }

    // Runs once, when the window next synchronises, after its drawings have started.
    void WhenDrawingsHaveStarted(std::function<void()> action) {
        auto* window = stage.Canvas().GetNode().item->window();
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(window, &QQuickWindow::beforeSynchronizing, [once, action = std::move(action)] {
            QObject::disconnect(*once);
            action();
        });
    }

    test::LogWatch log;
    driver::TemporaryFolder assets;
    FrameLoop loop;
    HeadlessHost host{loop, assets.Path(), {.width = 540, .height = 960}};
    Stage& stage = host.GetStage();
    int made = 0;
};

TEST_F(Drawn, AnItemShowsItsLatestLookThoughItChangedAfterItsDrawingStarted) {
    const Transform plate = Make("PlateItem { width: 1080; height: 1920; topColor: 'red'; bottomColor: 'red' }");
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(Qt::red));

    QQuickItem* item = plate.GetNode().item;
    item->setProperty("topColor", QColor(Qt::green));
    item->setProperty("bottomColor", QColor(Qt::green));
    WhenDrawingsHaveStarted([item] {
        item->setProperty("topColor", QColor(Qt::blue));
        item->setProperty("bottomColor", QColor(Qt::blue));
    });
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(Qt::blue));
}

// The painters leave once they have had nothing to paint for a while, and are back for the next drawing.
TEST_F(Drawn, PaintersThatHaveLeftComeBackForTheNextDrawing) {
    const Transform plate = Make("PlateItem { width: 1080; height: 1920; topColor: 'red'; bottomColor: 'red' }");
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(Qt::red));
    EXPECT_GT(RasterItem::Painters(), 0);
    for (int wait = 0; wait < 300 && RasterItem::Painters() > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        host.Tick();
    }
    ASSERT_EQ(RasterItem::Painters(), 0);

    QQuickItem* item = plate.GetNode().item;
    item->setProperty("topColor", QColor(Qt::green));
    item->setProperty("bottomColor", QColor(Qt::green));
    Step();
    for (int frame = 0; frame < 100 && host.NeedsDrawing(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    ASSERT_FALSE(host.NeedsDrawing());
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(Qt::green));
}

TEST_F(Drawn, AnItemDestroyedWhileItsDrawingIsPaintedLeavesNothingBehind) {
    const Transform scene = Make(R"(Item {
        width: 1080; height: 1920
        Picture { source: "big"; width: 1080 }
        Picture { source: "big"; width: 1080; mirrored: true }
    })");
    QList<QQuickItem*> pictures = scene.GetNode().item->childItems();
    ASSERT_THAT(pictures, SizeIs(2));
    // One goes once it has asked to be drawn, the other once its drawing has started.
    delete pictures.takeFirst();
    WhenDrawingsHaveStarted([picture = pictures.takeFirst()] { delete picture; });
    const QImage screen = Screen();
    EXPECT_EQ(screen.pixelColor(270, 480), QColor(0x4a, 0x24, 0x18));
}

// An item that goes while something above hides it leaves its parent, and so counts as shown for a moment: what it
// was then must not be drawn in the next frame. Whether it goes as an object given up while it is made, or with the
// owner of the hidden item that it was lent to.
TEST_F(Drawn, ADrawnItemThatGoesWhileHiddenIsNeverDrawnAfterwards) {
    CancellationSource wanted;
    const Task<Transform> making = Write(R"(PlateItem {
        width: 1080; height: 1920; topColor: "red"; bottomColor: "red"
        Repeater { model: 400; Rectangle { width: 10; height: 2 } }
    })")
                                       .Make(stage.Canvas(), wanted.Token(), 4);
    Step();
    wanted.Cancel();
    Step();
    EXPECT_TRUE(making.IsCancelled());

    const Transform hidden = Make("Item { visible: false }");
    const Transform owner = Make(R"(Item { PlateItem { objectName: "lent"; width: 100; height: 100 } })");
    stage.FindObjects("lent").at(0).SetParent(hidden);
    owner.Destroy();
    Step();
    Step();
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(0x4a, 0x24, 0x18));
    // A band that a worker was painting when its item went is finished first, but then nothing is left.
    StepUntilDrawn();
    EXPECT_EQ(Screen().pixelColor(270, 480), QColor(0x4a, 0x24, 0x18));
    EXPECT_EQ(RasterItem::DrawingsUnderWay(), 0);
}

// A countdown draws each second anew, and would fill the cache with drawings that never show again: a small one that
// nothing has shown for a while goes too, and one that shows again stays as long.
TEST_F(Drawn, ASmallDrawingThatNothingShowsForAWhileGoes) {
    constexpr int trimsKept = 60;
    const auto trimmed = [](int times) {
        for (int trim = 0; trim < times; ++trim) {
            RasterItem::TrimCache();
        }
        return RasterItem::DrawingsKept();
    };
    const Template red = Write("PlateItem { width: 40; height: 40; topColor: 'red'; bottomColor: 'red' }");
    const Template green = Write("PlateItem { width: 40; height: 40; topColor: 'green'; bottomColor: 'green' }");
    std::ignore = trimmed(trimsKept + 1);
    Transform first = red.Instantiate(stage.Canvas());
    Transform second = green.Instantiate(stage.Canvas());
    StepUntilDrawn();
    const int drawn = trimmed(0);
    first.Destroy();
    second.Destroy();
    Step();
    EXPECT_EQ(trimmed(trimsKept - 1), drawn);
    second = green.Instantiate(stage.Canvas());
    StepUntilDrawn();
    second.Destroy();
    Step();
    EXPECT_EQ(trimmed(1), drawn);
    EXPECT_EQ(trimmed(1), drawn - 1);
    EXPECT_EQ(trimmed(trimsKept - 1), drawn - 2);
}

// A countdown shows a new drawing each second, and its old ones never show again: a drawing that the only item showing
// it has moved on from goes at the next trim, unless it shows again by then, while what a closed window showed stays.
TEST_F(Drawn, ADrawingThatItsItemHasMovedOnFromGoesAtTheNextTrim) {
    const Template redPlate = Write("PlateItem { width: 40; height: 40; topColor: 'red'; bottomColor: 'red' }");
    const Template yellowPlate = Write("PlateItem { width: 40; height: 40; topColor: 'gold'; bottomColor: 'gold' }");
    RasterItem::TrimCache();
    const Transform ticking = redPlate.Instantiate(stage.Canvas());
    Transform closing = yellowPlate.Instantiate(stage.Canvas());
    StepUntilDrawn();
    const int drawn = RasterItem::DrawingsKept();
    for (const char* color : {"green", "blue", "green"}) {
        ticking.GetNode().item->setProperty("topColor", color);
        ticking.GetNode().item->setProperty("bottomColor", color);
        StepUntilDrawn();
    }
    closing.Destroy();
    Step();
    EXPECT_EQ(RasterItem::DrawingsKept(), drawn + 2);
    RasterItem::TrimCache();
    // Red and blue have gone; green shows, and gold waits for its window to open again.
    EXPECT_EQ(RasterItem::DrawingsKept(), drawn);
    closing = yellowPlate.Instantiate(stage.Canvas());
    StepUntilDrawn();
    EXPECT_EQ(RasterItem::DrawingsKept(), drawn);
}

// A lives countdown may tick for half an hour while nothing closes: of the drawings that their items have moved on
// from, only the latest few wait for the next trim, so that going back to a look just left finds it still drawn.
TEST_F(Drawn, ACountdownKeepsOnlyItsLatestSecondsUntilTheNextTrim) {
    constexpr int seconds = 200;
    constexpr int latestKept = 32;
    const Template plate = Write("PlateItem { width: 40; height: 40 }");
    RasterItem::TrimCache();
    const Transform countdown = plate.Instantiate(stage.Canvas());
    const auto show = [&](int second) {
        const QColor color = QColor::fromRgb(second, 0, 0);
        countdown.GetNode().item->setProperty("topColor", color);
        countdown.GetNode().item->setProperty("bottomColor", color);
        StepUntilDrawn();
    };
    show(seconds);
    const int drawn = RasterItem::DrawingsKept();
    for (int second = seconds - 1; second >= 0; --second) {
        show(second);
    }
    EXPECT_EQ(RasterItem::DrawingsKept(), drawn + latestKept);
    show(1);
    EXPECT_EQ(RasterItem::DrawingsKept(), drawn + latestKept);
}

// New art of the same size shows whether it changed in sight or out of it, in a small picture drawn whole and in a
// large one drawn in bands.
TEST_F(Drawn, APictureShowsArtChangedAtTheSameSizeInSightOrOutOfIt) {
    for (const int width : {104, 1072}) {
        SCOPED_TRACE(width);
        const Transform scene = Make(fmt::format(R"(Item {{
            width: 1080; height: 1920
            Picture {{ source: "big"; width: {} }}
        }})",
                                                 width));
        QQuickItem* holder = scene.GetNode().item;
        QQuickItem* picture = holder->childItems().front();
        const auto corner = [this] { return Screen().pixelColor(2, 2); };
        EXPECT_EQ(corner(), QColor(0x30, 0x60, 0xc0));

        picture->setProperty("source", "red");
        EXPECT_EQ(corner(), QColor(Qt::red));

        holder->setVisible(false);
        Step();
        picture->setProperty("source", "big");
        Step();
        holder->setVisible(true);
        EXPECT_EQ(corner(), QColor(0x30, 0x60, 0xc0));
        scene.Destroy();
        host.Tick();
    }
}

// A downloaded picture keeps its own proportions and is drawn from its bytes; what is no picture is refused.
TEST_F(Drawn, ADownloadedPictureShowsInItsOwnProportions) {
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    wide.save(&png, "PNG");
    const std::string svg = R"svg(<svg width="200" height="400"><rect width="200" height="400" fill="#00f"/></svg>)svg";
    for (const auto& [bytes, height, colour] :
         {std::tuple(png.data().toStdString(), 100.0, QColor(Qt::green)), std::tuple(svg, 600.0, QColor(Qt::blue))}) {
        const std::optional<Sprite> sprite = Sprite::Decode(bytes);
        ASSERT_TRUE(sprite);
        const Transform scene = Make(R"(Item { width: 1080; height: 1920; Picture { width: 300 } })");
        auto* picture = qobject_cast<PictureItem*>(scene.GetNode().item->childItems().front());
        picture->SetSprite(*sprite);
        EXPECT_EQ(picture->implicitHeight(), height);
        EXPECT_EQ(Screen().pixelColor(75, height / 4), colour);
        scene.Destroy();
        host.Tick();
    }
    EXPECT_FALSE(Sprite::Decode("<svg>no picture"));
    EXPECT_FALSE(Sprite::Decode(std::string(64, 'x')));
}

// Out of sight a binding may still read that it is hidden: what shows must be what it reads once shown. Drawings
// are kept between tests, so each test gives its pictures a width of its own.
std::string MadeOutOfSight(int pictureWidth) {
    return fmt::format(R"(Item {{
    width: 1080; height: 1920
    Picture {{ source: "big"; width: {} }}
    PlateItem {{
        id: plate
        y: 1400; width: 1080; height: 300
        topColor: plate.visible ? "green" : "red"; bottomColor: topColor
    }}
    Item {{ visible: false; Picture {{ source: "big"; width: 1080; mirrored: true }} }}
}})",
                       pictureWidth);
}

TEST_F(Drawn, WhatIsMadeOutOfSightIsDrawnAheadAndShowsAsIfMadeAtOnce) {
    const std::string qml = MadeOutOfSight(1000);
    const Task<Transform> making = Write(qml).Make(stage.Canvas());
    // Once it is whole, and still hidden, what it will show is on its way.
    while (!making.IsDone() && RasterItem::DrawingsUnderWay() == 0) {
        Step();
    }
    ASSERT_FALSE(making.IsDone());
    while (!making.IsDone()) {
        Step();
    }
    const QImage drawnAhead = Screen();
    EXPECT_EQ(drawnAhead.pixelColor(270, 1550 / 2), QColor("green"));

    making.Result().Destroy();
    host.Tick();
    Make(qml);
    EXPECT_EQ(Screen(), drawnAhead);
}

TEST_F(Drawn, WhatIsAbandonedWhileMadeLeavesNoDrawingUnderWay) {
    CancellationSource wanted;
    const Task<Transform> making = Write(MadeOutOfSight(900)).Make(stage.Canvas(), wanted.Token());
    while (!making.IsDone() && RasterItem::DrawingsUnderWay() == 0) {
        Step();
    }
    ASSERT_FALSE(making.IsDone());
    wanted.Cancel();
    for (int frame = 0; frame < 30 && RasterItem::DrawingsUnderWay() > 0; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(making.IsCancelled());
    EXPECT_EQ(RasterItem::DrawingsUnderWay(), 0);
    EXPECT_TRUE(stage.Canvas().Children().empty());
}

TEST_F(Drawn, WhatIsMadeHiddenShowsWithWhatItsViewsAddedAndLeavesNoDrawingIfItGoes) {
    for (const bool isShown : {true, false}) {
        const Task<Transform> making = Write(MadeOutOfSight(isShown ? 800 : 700)).MakeHidden(stage.Canvas());
        while (!making.IsDone()) {
            Step();
        }
        const Transform made = making.Result();
        // As its views would, out of sight.
        const Transform added =
            Write(
                fmt::format(R"(PlateItem {{ y: 200; width: 1080; height: {}; topColor: "blue"; bottomColor: "blue" }})",
                            isShown ? 100 : 90))
                .Instantiate(made);
        Step();
        if (isShown) {
            stage.Reveal(made);
            const QImage shown = Screen();
            EXPECT_EQ(shown.pixelColor(270, 1550 / 2), QColor("green"));
            EXPECT_EQ(shown.pixelColor(270, 125), QColor("blue"));
            made.Destroy();
            host.Tick();
            continue;
        }
        made.Destroy();
        Step();
        for (int frame = 0; frame < 30 && RasterItem::DrawingsUnderWay() > 0; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(RasterItem::DrawingsUnderWay(), 0);
        EXPECT_FALSE(added.Exists());
        EXPECT_FALSE(stage.IsMaking());
        EXPECT_TRUE(stage.Canvas().Children().empty());
    }
}

// A resize draws every item anew at its new size: those drawings start ahead, as for any other change, rather than
// one at a time as the window asks for each.
TEST_F(Drawn, AResizeStartsTheDrawingsOfWhatShowsAhead) {
    Make(R"(Item {
        width: 1080; height: 1920
        PlateItem { width: 1080; height: 1920; topColor: "#203040"; bottomColor: topColor }
        PlateItem { width: 500; height: 300; topColor: "#405060"; bottomColor: topColor }
        PlateItem { visible: false; width: 500; height: 300; topColor: "#607080"; bottomColor: topColor }
    })");
    Screen();
    host.Resize({432, 768});
    int startedAhead = -1;
    WhenDrawingsHaveStarted([&] { startedAhead = RasterItem::DrawingsUnderWay(); });
    EXPECT_EQ(Screen().pixelColor(216, 700), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(startedAhead, 2);
}

// Trimming lets go of what no longer shows and leaves the rest in the order in which it was last used: what the
// cache lets go of first as it fills is still what was used longest ago.
TEST_F(Drawn, TrimmingKeepsTheOrderInWhichTheDrawingsWereLastUsed) {
    // Six screenfuls fill the cache but for a little.
    const auto plate = [this](int shade) {
        return Make(fmt::format(
            R"(PlateItem {{ width: 1080; height: 1920; topColor: "#{0:02x}{0:02x}01"; bottomColor: topColor }})",
            shade));
    };
    std::vector<Transform> kept;
    for (int shade = 1; shade <= 6; ++shade) {
        kept.push_back(plate(shade));
        Screen();
    }
    RasterItem::TrimCache();
    // Each of three more takes the place of the one used longest ago.
    for (int shade = 7; shade <= 9; ++shade) {
        const Transform newer = plate(shade);
        Screen();
        newer.Destroy();
        host.Tick();
    }
    for (const Transform& each : kept) {
        each.SetActive(false);
    }
    Screen();
    // From the one used last: showing it again draws it anew unless it is still kept.
    std::vector<bool> drawnAnew;
    for (const Transform& each : std::views::reverse(kept)) {
        int started = 0;
        each.SetActive(true);
        WhenDrawingsHaveStarted([&] { started = RasterItem::DrawingsUnderWay(); });
        Screen();
        drawnAnew.push_back(started > 0);
    }
    EXPECT_THAT(drawnAnew, testing::ElementsAre(false, false, false, true, true, true));
}

// A copy of a template's Component made straight under the canvas would lose its stage when the object that declares
// the Component goes, and then could not be drawn: it is refused as it is made.
TEST_F(Drawn, AComponentMadeWhereNoTemplateHoldsItIsRefused) {
    const Transform declaring = Make(R"(Item {
        property Component piece: Component { PlateItem { width: 100; height: 100 } }
    })");
    const Template piece = ReadField(declaring.GetNode(), "piece").As<Template>();
    const auto refusal = testing::ThrowsMessage<SceneError>(testing::HasSubstr("piece"));
    EXPECT_THAT([&] { piece.Instantiate(stage.Canvas()); }, refusal);
    EXPECT_THAT([&] { std::ignore = piece.Make(stage.Canvas()); }, refusal);
    // Under the object that declares it, it goes with it.
    const Transform inside = piece.Instantiate(declaring);
    declaring.Destroy();
    Step();
    EXPECT_FALSE(inside.Exists());
    EXPECT_TRUE(stage.Canvas().Children().empty());
}

} // namespace
} // namespace dishwave
