#pragma once

// The boss's offer: how many gangsters the bought buildings are worth now (single precision, as
// the rules sum it). Reset on release: 0.
struct ComponentBoss {
    float gungsterNum = 0;
};
