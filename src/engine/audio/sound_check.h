// The content check's view of sound: every bank, every clip, and every name used for them.
#pragma once

#include <string>

#include "engine/io/data.h"

namespace engine {

class Reader;

enum class SoundKind { Event, Trigger, Parameter, State, Switch, AuxBus, Bank };

// Reports whatever is wrong in the banks and their clips, and the events posted by code that no
// bank holds. For the rest of the run the names in scene data are checked as they are read.
void CheckSoundContent();

// Reads a name of that kind from scene data; "Group/Value" for states and switches. Empty when it
// is wrong. A running game does not look it up here, as its bank may be loaded later.
std::string ReadSoundName(Reader& reader, const Data& data, SoundKind kind);

}  // namespace engine
