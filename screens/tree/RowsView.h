#pragma once
// A long column of texts that scrolls under the finger and holds labels only
// for the rows in its window (a chronicle of 2,000 entries makes a dozen
// labels). A row too long for the width breaks into lines and grows.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClipNode;
class Label;
}  // namespace engine

namespace tree {

struct Row {
    std::string text;
    engine::Color3B color = engine::Color3B::white();
    int fontSize = 24;
    int indent = 0;
};

class RowsView : public engine::Layer {
public:
    static constexpr float kRowHeight = 40;  // the least a row takes
    static RowsView* create(std::vector<Row> rows, const engine::Rect& area);

    // How far the first row has moved up out of the window.
    float GetScroll() const { return scroll_; }
    void SetScroll(float scroll);
    std::size_t BuiltRows() const { return built_.size(); }
    const std::vector<Row>& Rows() const { return rows_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

protected:
    RowsView() = default;

private:
    bool setUp(std::vector<Row> rows, const engine::Rect& area);
    void Refresh();

    std::vector<Row> rows_;
    std::vector<float> tops_;  // each row's top below the first's, and the end
    engine::Rect area_;
    float scroll_ = 0;
    engine::ClipNode* clip_ = nullptr;
    engine::Node* content_ = nullptr;
    std::map<int, engine::Label*> built_;
};

}  // namespace tree
