/*
 * Shrinks a label first and shifts it second, because the shift is worked out from the width left
 * after scaling.
 */
#include "screens/front/FitBetween.h"

#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"

void FitBetween(engine::Label* label, int left, int right) {
    if (!label || right <= left) return;
    FitLabel(label, right - left);
    const float half = label->getContentSize().width * label->getScaleX() / 2;
    float x = label->getPositionX();
    // With left 6 and right 134, a label 100 wide at x 40 would start at -10, so x becomes 6 + 50
    // = 56.
    if (x - half < static_cast<float>(left)) x = static_cast<float>(left) + half;
    if (x + half > static_cast<float>(right)) x = static_cast<float>(right) - half;
    label->setPositionX(x);
}
