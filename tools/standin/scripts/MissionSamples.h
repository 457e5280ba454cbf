#pragma once

#include <optional>
#include <vector>

/// A name of the campaign's sample maps, in English and Chinese.
struct SampleName {
    const char *english, *chinese;
};

std::optional<SampleName> sampleMapName(int stateId);
/// By the stage's enemy id, which is its map's id times 100 and its number from 1.
std::optional<SampleName> sampleStageName(int enemyId);
/// The stages of a map, in order; none for a map that does not exist.
std::vector<SampleName> sampleStageNames(int stateId);
