/*
 * Keeps the two volumes as text in a local record and parses them back at the next start. The
 * saved values go straight into the variables of the header.
 */
#include "resource/SoundConfig.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/io/RecordStore.h"
#include "shell/LogManager.h"

namespace SoundConfig {
namespace {

constexpr const char *storeName = "qdpvt", *recordName = "soundSet";

void readVolume(const RecordStore::Record& record, const std::string& name, double& volume) {
    const auto saved = record.find(name);
    // An absent entry, or one that gives no finite number, leaves the volume as it was.
    if (saved != record.end() && std::isfinite(toReal(saved->second))) volume = toReal(saved->second);
}

}  // namespace

bool setSoundSet(double musicVolume, double effectVolume, bool /*mute*/) {
    RecordStore store(storeName);
    // The whole record is replaced, so both volumes are always saved together.
    store.records[recordName] = {{"bgMusicVol", fmt::to_string(musicVolume)},
                                 {"audioVol", fmt::to_string(effectVolume)}};
    const bool written = store.flush();
    if (!written) logDebug("Could not save the volumes");
    return written;
}

void checkSoundSet() {
    RecordStore store(storeName);
    readVolume(store.records[recordName], "bgMusicVol", bgMusicVol);
    readVolume(store.records[recordName], "audioVol", audioVol);
}

}  // namespace SoundConfig
