# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<function> -P EmbedFile.cmake
# Writes a C++ source whose function <SYMBOL>() returns the bytes of INPUT as an EmbeddedFile.
file(READ "${INPUT}" hex HEX)
file(SIZE "${INPUT}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} at build time.\n#include \"designs/EmbeddedFile.h\"\n\nnamespace {\nalignas(8) const unsigned char kBytes[] = {\n${bytes}\n};\n}  // namespace\n\nnamespace korv::designs {\nEmbeddedFile ${SYMBOL}() { return {kBytes, ${size}u}; }\n}  // namespace korv::designs\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
