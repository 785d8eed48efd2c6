// A read of a register that a held load wrote answers what the simulated board answers once the
// same writes reached it: every register form and width, write type and read type, single values,
// elements, slices and whole tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FakeEngineHost.h"
#include "generated/common/HeldBoardWrites.h"
#include "sim/control/SimControl.h"
#include "sim/core/CoreApi.h"

namespace korv::engine {
namespace {

// Design text opened by SetUp without its terminating null; its registers must stay in the same
// order as kRegisters, because the host finds a register's form by its position.
constexpr char kDesign[] =
    "design name=heldreads\n"
    "register name=Bit width=1\n"
    "register name=Byte width=8\n"
    "register name=Field20 width=20\n"
    "register name=Word width=32\n"
    "register name=Wide33 width=33\n"
    "register name=Wide64 width=64\n"
    "register name=Real form=double value=1.5\n"
    "register name=Table form=array elements=16 width=14 value=1\n"
    "register name=Name form=text capacity=31 value=\"before\"\n";

struct Register {
    const char* name;
    // The form the host reports when tellsForm is set: Unknown for the table and the text
    // register, which have no single number form.
    NumberForm form;
};
// In the design's order: register i has id 0x10000 + i.
const std::vector<Register> kRegisters = {
    {"Bit", NumberForm::Integer},  {"Byte", NumberForm::Integer},   {"Field20", NumberForm::Integer},
    {"Word", NumberForm::Integer}, {"Wide33", NumberForm::Integer}, {"Wide64", NumberForm::Integer},
    {"Real", NumberForm::Double},  {"Table", NumberForm::Unknown},  {"Name", NumberForm::Unknown},
};
// The host maps an id to kRegisters by subtracting this, so "Bit" must carry this id; an id
// outside the table makes at() throw std::out_of_range instead of answering.
constexpr int32_t kFirstId = 0x10001;

// The engine's host over a runtime handle of the simulated board.
class BoardHost : public testing::FakeEngineHost {
public:
    void* runtime = nullptr;
    void* design = nullptr;
    // When false, every register reports NumberForm::Unknown, so a held read can go only by bit
    // width and by the form of the write.
    bool tellsForm = true;

    int runtimeSet(int32_t id, const void* value, uint32_t index, int32_t type) override {
        // The runtime's result code is passed through unchanged, so the test compares it directly
        // with the held read's code.
        return korvSimRtSet(runtime, id, value, index, type);
    }
    int runtimeGet(int32_t id, void* value, uint32_t index, int32_t type) override {
        return korvSimRtGet(runtime, id, value, index, type);
    }
    int32_t designRegisterBitWidth(int32_t id) override { return korvSimDesignRegisterBitWidth(design, id); }
    NumberForm designRegisterNumberForm(int32_t id) override {
        // Worked example: id 0x10007 gives index 6, "Real", so Double.
        return tellsForm ? kRegisters.at(static_cast<size_t>(id - kFirstId)).form : NumberForm::Unknown;
    }
};

template <class T>
std::vector<unsigned char> bytesOf(const T& value) {
    // Copies the object representation, so the bytes match what a setter would read from the
    // value's address.
    std::vector<unsigned char> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

template <class T>
std::vector<unsigned char> bytesOf(const std::vector<T>& values) {
    std::vector<unsigned char> bytes(values.size() * sizeof(T));
    // Guarded because data() of an empty vector may be null, and memcpy needs valid pointers even
    // for zero bytes.
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// A write as a setter makes it: a value cell of the type, and a slice's elements; type 0 is a whole table.
struct WriteCase {
    std::string label;
    // Zero marks a whole-table write, which goes through writeTable or a ValueArray of kTypeInt32
    // rather than a value cell.
    int32_t type;
    std::vector<unsigned char> cell;
    // Raw element bytes of a slice; the record in cell points at them only once withElements
    // patches the pointer.
    std::vector<unsigned char> elements;
    // Used only when type is 0.
    std::vector<uint32_t> table;
};

template <class T>
WriteCase number(std::string label, int32_t type, T value) {
    // A plain value has no elements and no table.
    return {std::move(label), type, bytesOf(value), {}, {}};
}

template <class T>
WriteCase slice(std::string label, uint32_t elementType, uint32_t first, const std::vector<T>& values) {
    const ValueArray record{.elementType = elementType,
                            .firstIndex = first,
                            .count = static_cast<uint32_t>(values.size()),
                            .reserved = 0,
                            .data = nullptr};
    return {std::move(label), kTypeValueArray, bytesOf(record), bytesOf(values), {}};
}

std::vector<WriteCase> writeCases() {
    // sizeof text counts the terminating null, so the written cell is five bytes long and ends in
    // a zero.
    const char text[] = "held";
    std::vector<uint32_t> table(16);
    // Entry i is i * 1000 + 13, for example entry 15 is 15013, so every entry differs from the
    // design's initial value of 1.
    for (uint32_t i = 0; i < table.size(); ++i) table[i] = i * 1000 + 13;
    return {
        number("int32 -5", kTypeInt32Alt, int32_t{-5}),
        number("int32 7", kTypeInt32Alt, int32_t{7}),
        number("uint32 0xffffffff", kTypeInt32, uint32_t{0xffffffff}),
        number("uint32 2500000", kTypeInt32, uint32_t{2500000}),
        number("int64 -3", kTypeInt64, int64_t{-3}),
        number("int64 2^40+5", kTypeInt64, (int64_t{1} << 40) + 5),
        number("uint64 2^63+1", kTypeUInt64, (uint64_t{1} << 63) + 1),
        number("double -5", kTypeDouble, -5.0),
        number("double 3.7", kTypeDouble, 3.7),
        number("double 2.5e6", kTypeDouble, 2.5e6),
        number("double 1e30", kTypeDouble, 1e30),
        number("double nan", kTypeDouble, std::numeric_limits<double>::quiet_NaN()),
        {"text", kTypeText, std::vector<unsigned char>(text, text + sizeof text), {}, {}},
        number("element 5 := 99", kTypeIndexedValue, IndexedValue{.value = 99, .index = 5}),
        number("element 3 := 70000", kTypeIndexedValue, IndexedValue{.value = 70000, .index = 3}),
        slice("int32 slice 2..5", kTypeInt32Alt, 2, std::vector<int32_t>{-1, 99, 20000, 7}),
        slice("uint64 slice 10..11", kTypeUInt64, 10, std::vector<uint64_t>{uint64_t{1} << 40, 5}),
        slice("double slice 4..7", kTypeDouble, 4, std::vector<double>{3.7, -2.0, 1e30, 16383.9}),
        slice("records", kTypeIndexedValue, 0,
              std::vector<IndexedValue>{
                  {.value = 11, .index = 15}, {.value = 12, .index = 2}, {.value = 13, .index = 15}}),
        {"whole table", 0, {}, {}, table},
    };
}

// A read's value cell, and a slice's elements laid out before the read with a pattern.
struct ReadCase {
    std::string label;
    int32_t type;
    uint32_t elementType = 0;
    uint32_t first = 0;
    uint32_t count = 0;
    // Written into the read buffer's records before the read, so an element read names which
    // element it wants.
    std::vector<uint32_t> recordIndexes = {};  // an element read, or a slice of records
};

std::vector<ReadCase> readCases() {
    std::vector<ReadCase> reads = {
        {"int32", kTypeInt32Alt},
        {"uint32", kTypeInt32},
        {"int64", kTypeInt64},
        {"uint64", kTypeUInt64},
        {"double", kTypeDouble},
        {"text", kTypeText},
        {"element 5", kTypeIndexedValue, 0, 0, 0, {5}},
        {"element 3", kTypeIndexedValue, 0, 0, 0, {3}},
        {"records 5 2 15 4", kTypeValueArray, kTypeIndexedValue, 0, 4, {5, 2, 15, 4}},
        {"slice 14..17", kTypeValueArray, kTypeInt32, 14, 4},  // past the end: refused
    };
    // Each of these reads elements 1 to 15: fifteen elements from index 1 reach the last element
    // of the 16-element table, once for every element type.
    for (const int32_t elementType : {kTypeInt32Alt, kTypeInt32, kTypeInt64, kTypeUInt64, kTypeDouble})
        reads.push_back({"slice of type " + std::to_string(elementType), kTypeValueArray,
                         static_cast<uint32_t>(elementType), 1, 15});
    return reads;
}

struct ReadBuffer {
    // Prefilled with 0xab on both sides, so bytes a read leaves untouched compare equal and only
    // bytes it writes can differ.
    std::vector<unsigned char> cell = std::vector<unsigned char>(64, 0xab);
    std::vector<unsigned char> elements;

    explicit ReadBuffer(const ReadCase& read) {
        if (read.type == kTypeIndexedValue) {
            const IndexedValue item{.value = 0xabababab, .index = read.recordIndexes.at(0)};
            std::memcpy(cell.data(), &item, sizeof item);
        } else if (read.type == kTypeValueArray) {
            // Eight bytes per element, enough for 64-bit integers and doubles.
            elements.assign(size_t{read.count} * 8, 0xab);
            for (size_t k = 0; k < read.recordIndexes.size(); ++k) {
                const IndexedValue item{.value = 0xabababab, .index = read.recordIndexes[k]};
                // Records are laid out back to back, one per index in recordIndexes; any bytes
                // past them keep the pattern.
                std::memcpy(elements.data() + k * sizeof item, &item, sizeof item);
            }
            const ValueArray record{.elementType = read.elementType,
                                    .firstIndex = read.first,
                                    .count = read.count,
                                    .reserved = 0,
                                    .data = elements.data()};
            // The record's data points into this object's own elements, so the buffer must stay in
            // place until the read is done.
            std::memcpy(cell.data(), &record, sizeof record);
        }
    }
    // What the read answered: a slice's elements, a text up to its end, else the value cell.
    std::vector<unsigned char> answer(const ReadCase& read) const {
        if (read.type == kTypeValueArray) return elements;
        if (read.type != kTypeText) return cell;
        // find returns end() when there is no zero byte, so an unterminated text answers all 64
        // bytes.
        return {cell.begin(), std::find(cell.begin(), cell.end(), 0)};
    }
};

class HeldReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        korvSimResetAll();
        // The length excludes the terminating null; a failing ASSERT here ends the test before any
        // case runs.
        host.design = korvSimDesignOpenImage(kDesign, sizeof kDesign - 1, 0);
        ASSERT_NE(host.design, nullptr);
        // The address of board serves as the board handle; korvSimResetBoard takes the same
        // address before each case.
        host.runtime = korvSimRtInit("heldreads", &board, host.design, 0);
        ASSERT_NE(host.runtime, nullptr);
    }
    void TearDown() override {
        // The runtime is freed before the design it was opened on is released.
        korvSimRtFree(host.runtime);
        korvSimDesignRelease(host.design);
    }

    void holdWrite(int32_t id, const WriteCase& write) {
        if (write.type == 0) {
            // The table is copied into a shared const vector, so later changes to the case cannot
            // reach what is held.
            held.writeTable(id, std::make_shared<const std::vector<uint32_t>>(write.table));
            return;
        }
        held.write(id, withElements(write).data(), 0, write.type);
    }
    void boardWrite(int32_t id, const WriteCase& write) {
        if (write.type == 0) {
            // A mutable copy, since the record's data pointer must point at entries that stay
            // alive through runtimeSet.
            std::vector<uint32_t> entries = write.table;
            const ValueArray record{.elementType = kTypeInt32,
                                    .firstIndex = 0,
                                    .count = static_cast<uint32_t>(entries.size()),
                                    .reserved = 0,
                                    .data = entries.data()};
            // The setter's result code is ignored; a refused write shows up in the read that
            // follows.
            host.runtimeSet(id, &record, 0, kTypeValueArray);
            return;
        }
        host.runtimeSet(id, withElements(write).data(), 0, write.type);
    }
    // The value cell, a slice's record pointing at its elements.
    static std::vector<unsigned char> withElements(const WriteCase& write) {
        std::vector<unsigned char> cell = write.cell;
        if (write.type == kTypeValueArray) {
            // The pointer goes into the returned copy only, so the shared WriteCase stays
            // unchanged and can be reused across calls.
            void* data = const_cast<unsigned char*>(write.elements.data());
            std::memcpy(cell.data() + offsetof(ValueArray, data), &data, sizeof data);
        }
        return cell;
    }

    // Holds the writes, reads, then sends the same writes to the board and reads it: both answers
    // agree, the result code and every byte the read gives back.
    void expectHeldReadAsBoard(int32_t id, const std::vector<const WriteCase*>& sequence,
                               const ReadCase& read, const std::string& label) {
        // Resetting the board and clearing held keeps one case's writes from leaking into the
        // next.
        korvSimResetBoard(&board);
        held.clear();
        for (const WriteCase* write : sequence) holdWrite(id, *write);
        ReadBuffer heldAnswer(read);
        const int heldResult = held.read(id, heldAnswer.cell.data(), 0, read.type);
        // Cleared before the board writes so the board answer starts with nothing held.
        held.clear();
        for (const WriteCase* write : sequence) boardWrite(id, *write);
        ReadBuffer boardAnswer(read);
        const int boardResult = host.runtimeGet(id, boardAnswer.cell.data(), 0, read.type);
        EXPECT_EQ(heldResult, boardResult) << label;
        // Bytes are compared only when both reads succeed; on a refusal only the codes have to
        // agree.
        if (heldResult == 0 && boardResult == 0) {
            EXPECT_EQ(heldAnswer.answer(read), boardAnswer.answer(read)) << label;
        }
    }

    // Only its address is used, as the board handle.
    char board = 0;
    BoardHost host;
    // Declared after host because members are initialised in declaration order and held is built
    // on host.
    HeldBoardWrites held{host};
};

TEST_F(HeldReadsTest, EveryWriteAndReadAnswersAsTheBoard) {
    const auto writes = writeCases();
    // Every register times every read times every write, with one write per case.
    for (size_t r = 0; r < kRegisters.size(); ++r) {
        const auto id = static_cast<int32_t>(kFirstId + r);
        for (const ReadCase& read : readCases()) {
            for (const WriteCase& write : writes) {
                expectHeldReadAsBoard(
                    id, {&write}, read,
                    std::string(kRegisters[r].name) + ", " + write.label + ", read " + read.label);
            }
        }
    }
}

// The later write wins, also where the two lie in different forms (a table, then one of its elements).
TEST_F(HeldReadsTest, TwoWritesAnswerAsTheBoard) {
    const auto writes = writeCases();
    for (size_t r = 0; r < kRegisters.size(); ++r) {
        const auto id = static_cast<int32_t>(kFirstId + r);
        for (const ReadCase& read : readCases()) {
            for (const WriteCase& first : writes) {
                // All ordered pairs, including a write followed by itself.
                for (const WriteCase& second : writes) {
                    expectHeldReadAsBoard(id, {&first, &second}, read,
                                          std::string(kRegisters[r].name) + ", " + first.label + " then " +
                                              second.label + ", read " + read.label);
                }
            }
        }
    }
}

// The design runtime does not tell a register's number form: a register narrower than 64 bits
// keeps integers, and a 64-bit one is taken in the form the load wrote it in.
TEST_F(HeldReadsTest, WithoutTheFormNarrowRegistersAndMatchingWritesAnswerAsTheBoard) {
    host.tellsForm = false;
    for (size_t r = 0; r < kRegisters.size(); ++r) {
        const auto id = static_cast<int32_t>(kFirstId + r);
        // Width alone divides the registers here, since every form reports Unknown.
        const bool wide = host.designRegisterBitWidth(id) == 64;
        for (const WriteCase& write : writeCases()) {
            // On a 64-bit register only writes whose doubleness matches the declared form are
            // compared; for Wide64, declared Integer, the five kTypeDouble writes are skipped,
            // while slices, whose type is kTypeValueArray, still run.
            if (wide && (write.type == kTypeDouble) != (kRegisters[r].form == NumberForm::Double)) continue;
            for (const ReadCase& read : readCases()) {
                expectHeldReadAsBoard(
                    id, {&write}, read,
                    std::string(kRegisters[r].name) + ", " + write.label + ", read " + read.label);
            }
        }
    }
}

// The cases the issue found, spelled out: held value against the board's conversion.
TEST_F(HeldReadsTest, ConversionsTheBoardMakes) {
    struct Case {
        const char* name;
        int32_t writeType;
        std::vector<unsigned char> written;
        int32_t readType;
        std::vector<unsigned char> expected;
    };
    // Field20 expects 2500000 kept to its low 20 bits: 2500000 − 2 × 1048576 = 402848. Word
    // expects 3.7 read back as 3.0, and -5.0 read as int32 0.
    const std::vector<Case> cases = {
        {"Word", kTypeDouble, bytesOf(-5.0), kTypeInt32Alt, bytesOf(int32_t{0})},
        {"Word", kTypeDouble, bytesOf(3.7), kTypeDouble, bytesOf(3.0)},
        {"Field20", kTypeDouble, bytesOf(2.5e6), kTypeInt32, bytesOf(uint32_t{402848})},
        {"Real", kTypeInt32Alt, bytesOf(int32_t{-3}), kTypeInt64,
         bytesOf(std::numeric_limits<int64_t>::max())},
    };
    for (const Case& c : cases) {
        const int32_t id = korvSimDesignRegisterIdByName(host.design, c.name);
        held.clear();
        ASSERT_EQ(held.write(id, c.written.data(), 0, c.writeType), 0);
        // Sized to the expected value, so the read must fill exactly that many bytes for the
        // comparison to pass.
        std::vector<unsigned char> answer(c.expected.size());
        ASSERT_EQ(held.read(id, answer.data(), 0, c.readType), 0) << c.name;
        EXPECT_EQ(answer, c.expected)
            << c.name << " written as " << c.writeType << ", read as " << c.readType;
    }
}

}  // namespace
}  // namespace korv::engine
