// The archive byte codec of the settings file: little-endian, unaligned
// numbers, one-byte bools and length-prefixed strings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

class ArchiveWriter {
  public:
    void WriteBool(bool value);
    void WriteByte(uint8_t value);
    void WriteInt(int32_t value);
    void WriteDouble(double value);
    // 8-bit string: one byte below 255, 0xFF + 2 bytes below 65534, else
    // 0xFF 0xFFFF + 4 bytes.
    void WriteString(const std::string& text);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    void WriteLittleEndian(uint64_t value, int byteCount);
    std::vector<uint8_t> bytes_;
};

// Where an archive reader takes its bytes from; knows how many are left so
// that no length prefix is trusted beyond the data that exists.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual bool Read(uint8_t* out, size_t count) = 0;
    virtual bool Skip(uint64_t count) = 0;
    virtual uint64_t Remaining() const = 0;
};

class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool Read(uint8_t* out, size_t count) override;
    bool Skip(uint64_t count) override;
    uint64_t Remaining() const override { return bytes_.size() - position_; }

  private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

// Reads an open stream through a 4096-byte buffer; the stream stays owned by
// the caller.
class FileSource : public ByteSource {
  public:
    FileSource(std::FILE* file, uint64_t size);
    bool Read(uint8_t* out, size_t count) override;
    bool Skip(uint64_t count) override;
    uint64_t Remaining() const override { return remaining_; }

  private:
    bool Fill();
    std::FILE* file_;
    uint64_t remaining_;
    uint8_t buffer_[4096];
    size_t bufferBegin_ = 0;
    size_t bufferEnd_ = 0;
};

// Every read returns false once the data runs out or is malformed; a failed
// reader stays failed.
class ArchiveReader {
  public:
    explicit ArchiveReader(ByteSource& source) : source_(source) {}
    bool ReadBool(bool& value);
    bool ReadInt(int32_t& value);
    bool ReadDouble(double& value);
    // Reads 8-bit and 16-bit strings; 16-bit characters outside ASCII become '?'.
    // A string of more than maxLength characters is refused before any of
    // it is read.
    bool ReadString(std::string& text, uint64_t maxLength = UINT64_MAX);
    // Reads a string's prefix and passes over its characters.
    bool SkipString();

  private:
    struct StringHeader {
        uint64_t length = 0;
        bool wide = false;
    };
    bool ReadHeader(StringHeader& header);
    bool ReadLittleEndian(uint64_t& value, int byteCount);
    bool Fail();

    ByteSource& source_;
    bool failed_ = false;
};
