/*
 * Places the pieces of a burst by computing position, turn and size from each one's index and the
 * shared progress, so equal inputs give equal pictures.
 */
#include "platform/animation/qt/SparkLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dishwave::inline platform {
namespace {

// As the templates' curves have them, to the last bit, so that a piece is where a binding would have put it.
double Scatter(double seed) {
    return std::fmod(std::abs(std::sin(seed * 12.9898 + 1) * 43758.5453), 1);
}

// Fast at first, then slowing: half the progress covers 0.875 of the way.
double Settle(double progress) {
    return 1 - std::pow(1 - progress, 3);
}

} // namespace

void SparkLayout::add(QQuickItem* spark, int index) {
    if (spark != nullptr) {
        Place(sparks.emplace_back(Spark{spark, index}));
    }
}

void SparkLayout::remove(QQuickItem* spark) {
    // Also sweeps out entries whose item is already gone.
    std::erase_if(sparks, [spark](const Spark& known) { return known.item == spark || known.item.isNull(); });
}

void SparkLayout::PlaceAll() const {
    for (const Spark& spark : sparks) {
        Place(spark);
    }
}

void SparkLayout::Place(const Spark& spark) const {
    QQuickItem* item = spark.item.data();
    if (item == nullptr) {
        return;
    }
    const double luck = Scatter(spark.index);
    // Each piece has its own slice of the spread: of 4 over 360 degrees, index 0 with a luck of
    // 0.5 lies at -135 from the direction.
    const double angle = (direction + spread * ((spark.index + luck) / count - 0.5)) * std::numbers::pi / 180;
    const double age = loops ? std::fmod(progress + luck, 1) : progress;
    const double distance = reach * (0.45 + 0.55 * Scatter(spark.index + 50)) * Settle(age);
    item->setX((width - sparkSize) / 2 + std::sin(angle) * distance);
    // Y grows downwards, so an angle of 0 points up.
    item->setY((height - sparkSize) / 2 - std::cos(angle) * distance + fall * age * age);
    item->setRotation((luck - 0.5) * 540 * age);
    // Grows until age 0.125 and shrinks from 0.6 on.
    item->setScale((0.6 + 0.4 * luck) * std::min({1.0, age * 8, (1 - age) * 2.5}));
}

} // namespace dishwave::inline platform
