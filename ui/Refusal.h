#pragma once
// Why a tap did nothing. A row or button that cannot be used now says so
// when tapped, in a short notice: how much gold is missing, that the AP or
// the health is used up, or the requirement it waits for. The texts are
// built here so every screen words the same cause the same way.
#include <functional>
#include <string>

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

namespace refusal {

// "Not enough gold: <amount> short" for a price the gold does not cover;
// empty when it does. GoldMissing is the short form for a line in place of a
// button ("<amount> short").
std::string GoldShort(long long cost);
std::string GoldMissing(long long cost);
// That the AP left does not cover `need` (1 for most actions); empty when it does.
std::string ApShort(int need);
// That the head has no health left this year; empty while he has some.
std::string NoHealth();
// A text of the game's tables (a requirement's own line).
std::string Text(const std::string& id);

// Shows the reason over the screen that holds `node`; nothing for an empty one.
void Tell(engine::Node* node, const std::string& reason);

// Lays a catcher under `item` in its menu: a tap while the item is shown
// but disabled tells the reason (asked for at the tap). The catcher is
// switched off with the rest of the screen by pop-ups and scene changes.
// `current` gives the item now in that place (a bar slot's button may be
// replaced); without it the item itself.
engine::MenuItem* Explain(engine::MenuItem* item, engine::Node* screen, std::function<std::string()> reason,
                          std::function<engine::MenuItem*()> current = nullptr);

}  // namespace refusal
