/*
 * Turns settings values into archive bytes and back. The writer appends to one growing byte
 * vector; the reader pulls from a ByteSource, backed by memory or a buffered stream, and rebuilds
 * numbers through a shared little-endian helper. Values carry no tags, so reads must follow the
 * order and types of the writes. The first failure latches in the reader, which lets a caller
 * chain reads and still see the error at the end.
 */
#include "settings/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

void ArchiveWriter::WriteLittleEndian(uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void ArchiveWriter::WriteBool(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

void ArchiveWriter::WriteByte(uint8_t value) {
    bytes_.push_back(value);
}

void ArchiveWriter::WriteInt(int32_t value) {
    WriteLittleEndian(static_cast<uint32_t>(value), 4);
}

void ArchiveWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<uint64_t>(value), 8);
}

// The prefix grows with the length: 300 characters give FF 2C 01, then the text. 65534 already
// takes the four-byte form, because FF FE FF is the reader's marker for a 16-bit string.
void ArchiveWriter::WriteString(const std::string& text) {
    const uint64_t n = text.size();
    if (n < 0xFF) {
        WriteLittleEndian(n, 1);
    } else if (n < 0xFFFE) {
        WriteLittleEndian(0xFF, 1);
        WriteLittleEndian(n, 2);
    } else {
        WriteLittleEndian(0xFF, 1);
        WriteLittleEndian(0xFFFF, 2);
        WriteLittleEndian(n, 4);
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// All or nothing: a request beyond the end copies nothing and leaves the position where it was.
// Comparing with what remains avoids a sum that could overflow.
bool MemorySource::Read(uint8_t* out, size_t count) {
    if (count > Remaining()) {
        return false;
    }
    std::memcpy(out, bytes_.data() + position_, count);
    position_ += count;
    return true;
}

bool MemorySource::Skip(uint64_t count) {
    if (count > Remaining()) {
        return false;
    }
    position_ += static_cast<size_t>(count);
    return true;
}

FileSource::FileSource(std::FILE* file, uint64_t size) : file_(file), remaining_(size) {}

// Overwrites the buffer, so call it only once every buffered byte is consumed. False means end of
// file or a read error.
bool FileSource::Fill() {
    const size_t got = std::fread(buffer_, 1, sizeof buffer_, file_);
    bufferBegin_ = 0;
    bufferEnd_ = got;
    return got > 0;
}

// A count above the declared size is refused before anything is consumed; a stream that ends early
// fails midway, with part of `out` already filled.
bool FileSource::Read(uint8_t* out, size_t count) {
    if (count > remaining_) {
        return false;
    }
    while (count > 0) {
        if (bufferBegin_ == bufferEnd_ && !Fill()) {
            return false;
        }
        const size_t take = std::min(count, bufferEnd_ - bufferBegin_);
        std::memcpy(out, buffer_ + bufferBegin_, take);
        bufferBegin_ += take;
        out += take;
        count -= take;
        remaining_ -= take;
    }
    return true;
}

// Discards bytes through the buffer instead of seeking, which keeps buffer, stream position and
// remaining_ in step.
bool FileSource::Skip(uint64_t count) {
    if (count > remaining_) {
        return false;
    }
    while (count > 0) {
        if (bufferBegin_ == bufferEnd_ && !Fill()) {
            return false;
        }
        const size_t take =
            static_cast<size_t>(std::min<uint64_t>(count, bufferEnd_ - bufferBegin_));
        bufferBegin_ += take;
        count -= take;
        remaining_ -= take;
    }
    return true;
}

bool ArchiveReader::Fail() {
    failed_ = true;
    return false;
}

// byteCount must not exceed 8, the size of the local array. On failure `value` is untouched.
bool ArchiveReader::ReadLittleEndian(uint64_t& value, int byteCount) {
    uint8_t bytes[8];
    if (failed_ || !source_.Read(bytes, static_cast<size_t>(byteCount))) {
        return Fail();
    }
    value = 0;
    for (int i = 0; i < byteCount; ++i) {
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    return true;
}

bool ArchiveReader::ReadBool(bool& value) {
    uint64_t raw = 0;
    if (!ReadLittleEndian(raw, 1)) {
        return false;
    }
    value = raw != 0;
    return true;
}

bool ArchiveReader::ReadInt(int32_t& value) {
    uint64_t raw = 0;
    if (!ReadLittleEndian(raw, 4)) {
        return false;
    }
    value = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
}

bool ArchiveReader::ReadDouble(double& value) {
    uint64_t raw = 0;
    if (!ReadLittleEndian(raw, 8)) {
        return false;
    }
    value = std::bit_cast<double>(raw);
    return true;
}

// Tries ever wider length fields, an all-ones field leading to the next. FF FE FF 05 sets `wide`
// on the first pass and yields length 5 on the second.
bool ArchiveReader::ReadHeader(StringHeader& header) {
    header = {};
    uint64_t value = 0;
    // The 0xFFFE marker of a 16-bit string may appear once, before the length.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ReadLittleEndian(value, 1)) {
            return false;
        }
        if (value < 0xFF) {
            break;
        }
        if (!ReadLittleEndian(value, 2)) {
            return false;
        }
        if (value == 0xFFFE) {
            if (header.wide) {
                return Fail();
            }
            header.wide = true;
            continue;
        }
        if (value < 0xFFFF) {
            break;
        }
        if (!ReadLittleEndian(value, 4)) {
            return false;
        }
        if (value < 0xFFFFFFFFu) {
            break;
        }
        if (!ReadLittleEndian(value, 8)) {
            return false;
        }
        // This bound also keeps the doubling for wide strings below from overflowing.
        if (value >= 0x80000000u) {
            return Fail();
        }
        break;
    }
    header.length = value;
    // A length beyond the bytes that are left cannot be satisfied; refuse it
    // before anything is allocated for it.
    const uint64_t byteLength = header.wide ? header.length * 2 : header.length;
    if (byteLength > source_.Remaining()) {
        return Fail();
    }
    return true;
}

bool ArchiveReader::ReadString(std::string& text, uint64_t maxLength) {
    StringHeader header;
    if (!ReadHeader(header)) {
        return false;
    }
    // The prefix is already consumed here, so the failure latches rather than leaving the reader
    // inside the string.
    if (header.length > maxLength) {
        return Fail();
    }
    const size_t length = static_cast<size_t>(header.length);
    if (!header.wide) {
        text.assign(length, '\0');
        if (length > 0 && !source_.Read(reinterpret_cast<uint8_t*>(text.data()), length)) {
            return Fail();
        }
        return true;
    }
    text.assign(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        uint64_t unit = 0;
        if (!ReadLittleEndian(unit, 2)) {
            return false;
        }
        // Units convert one by one, so a surrogate pair becomes two question marks.
        text[i] = unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return true;
}

bool ArchiveReader::SkipString() {
    StringHeader header;
    if (!ReadHeader(header)) {
        return false;
    }
    // The length counts characters, so a wide string occupies twice as many bytes.
    if (!source_.Skip(header.wide ? header.length * 2 : header.length)) {
        return Fail();
    }
    return true;
}
