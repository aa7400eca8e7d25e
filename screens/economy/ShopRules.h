#pragma once
// The money rules the shop screens share: what the player can afford, how a
// price is paid, and the ginseng price that grows with the head's age.

// The player's gold covers the cost (false without a running game).
bool CanPay(int cost);
// Takes the cost from the gold (a negative cost pays the player).
void PayGold(int cost);
// Ginseng costs 2,000 a year of the head's age above 20, never under 10,000.
int SansamPrice(int headAge);
