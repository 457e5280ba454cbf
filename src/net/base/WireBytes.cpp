#include "net/base/WireBytes.h"

#include <algorithm>
#include <stdexcept>

std::size_t WireReader::count(std::size_t, Count kind) {
    return kind == Count::Signed ? std::size_t(std::max<s16>(0, bytes_.read<s16>())) : bytes_.read<u16>();
}

void WireReader::carry(s8& value) { value = bytes_.read<s8>(); }
void WireReader::carry(s16& value) { value = bytes_.read<s16>(); }
void WireReader::carry(u16& value) { value = bytes_.read<u16>(); }
void WireReader::carry(s32& value) { value = bytes_.read<s32>(); }
void WireReader::carry(f32& value) { value = bytes_.read<f32>(); }
void WireReader::carry(Long& value) { value = Long::read(bytes_); }
void WireReader::carry(std::string& value) { value = bytes_.readString(); }

std::size_t WireWriter::count(std::size_t size, Count kind) {
    if (size > (kind == Count::Signed ? 0x7FFF : 0xFFFF))
        throw std::length_error("A list is too long for its 16-bit count");
    bytes_.write(u16(size));
    return size;
}

void WireWriter::carry(s8& value) { bytes_.write(value); }
void WireWriter::carry(s16& value) { bytes_.write(value); }
void WireWriter::carry(u16& value) { bytes_.write(value); }
void WireWriter::carry(s32& value) { bytes_.write(value); }
void WireWriter::carry(f32& value) { bytes_.write(value); }
void WireWriter::carry(Long& value) { value.write(bytes_); }
void WireWriter::carry(std::string& value) { bytes_.writeString(value); }
