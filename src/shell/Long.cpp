#include "shell/Long.h"

#include "platform/ByteArray.h"

Long Long::read(ByteArray& input) { return Long(input.read<u64>()); }
void Long::write(ByteArray& output) const { output.write(value()); }
