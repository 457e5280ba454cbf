#pragma once

#include <string>

#include "shell/Long.h"

/// What all scripts know of the player. `StandInServer::set` and `add` change a number and tell the client.
struct SamplePlayer {
    using Number = s32 SamplePlayer::*;

    Long id{1001};
    std::string name = "Alex";
    s32 photo = 101, profession = 1;

    s32 level = 32, vipLevel = 3;
    s32 gold = 268000, diamonds = 1500;
    s32 honor = 4200, exp = 18600, power = 80;
    s32 soulPieces = 60, stones = 240, firstStrike = 120, score = 900;
};
