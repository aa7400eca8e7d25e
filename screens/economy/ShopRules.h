#pragma once
// The money rules the shop screens share: what the player can afford, how a
// price is paid, the ginseng price that grows with the head's age, and what
// a trade says once it is done.
#include <string>

// The player's gold covers the cost (false without a running game).
bool CanPay(int cost);
// Takes the cost from the gold (a negative cost pays the player).
void PayGold(int cost);
// What a purchase, a hire or a sale says when it is done ("Bought: <name>").
std::string BoughtNotice(const std::string& name);
std::string HiredNotice(const std::string& name);
std::string SoldNotice(const std::string& name, int price);

// Ginseng costs 2,000 a year of the head's age above 20, never under 10,000.
int SansamPrice(int headAge);
