#pragma once
// Every engine test starts and ends with a clean director, no renderer and a
// quiet log, and steps frames of a fixed length.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::setLogEcho(false);
        engine::Director::instance().reset();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::NotificationCenter::instance().clear();
        engine::setLogEcho(true);
    }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(dt);
    }
    static engine::Director& director() { return engine::Director::instance(); }
};

}  // namespace enginetest
