# The built-in pictures are compiled into the program (the assembler's .incbin
# pulls each file in whole): nothing is read from disk at run time.
set(VELMARIN_ASSETS "${CMAKE_SOURCE_DIR}/assets")

# Generates the source that holds them and names it in `out_var`; it is
# compiled into the ui layer, which declares EmbeddedAsset.
function(velmarin_embed_assets out_var)
  file(GLOB names RELATIVE "${VELMARIN_ASSETS}/pictures" CONFIGURE_DEPENDS
    "${VELMARIN_ASSETS}/pictures/*")
  list(SORT names)
  set(out "${CMAKE_BINARY_DIR}/generated/embedded_assets.cpp")
  set(body "// Generated from assets/pictures by cmake/Assets.cmake; do not edit.\n")
  string(APPEND body "#include \"ui/embedded_assets.h\"\n\n#include <cstring>\n\n")
  # PE/COFF's assembler has no section stack (.previous): there the data is
  # followed by .text, the section the compiler is in at the top of the file.
  string(APPEND body "#ifdef _WIN32\n#define VELMARIN_RODATA \".section .rdata,\\\"dr\\\"\\n\"\n#define VELMARIN_RODATA_END \".text\\n\"\n#else\n#define VELMARIN_RODATA \".section .rodata\\n\"\n#define VELMARIN_RODATA_END \".previous\\n\"\n#endif\n\n")
  set(table "")
  set(deps "")
  set(i 0)
  foreach(name IN LISTS names)
    set(path "${VELMARIN_ASSETS}/pictures/${name}")
    list(APPEND deps "${path}")
    string(APPEND body "__asm__(VELMARIN_RODATA \".balign 16\\nvelmarin_asset_${i}:\\n.incbin \\\"${path}\\\"\\nvelmarin_asset_${i}_end:\\n\" VELMARIN_RODATA_END);\n")
    string(APPEND body "extern \"C\" const unsigned char velmarin_asset_${i}[] __asm__(\"velmarin_asset_${i}\");\n")
    string(APPEND body "extern \"C\" const unsigned char velmarin_asset_${i}_end[] __asm__(\"velmarin_asset_${i}_end\");\n")
    string(APPEND table "    {\"${name}\", velmarin_asset_${i}, velmarin_asset_${i}_end},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND body "\nnamespace velmarin::ui {\n\nByteView EmbeddedAsset(const char* name) {\n")
  string(APPEND body "  struct Entry { const char* name; const unsigned char* begin; const unsigned char* end; };\n")
  string(APPEND body "  static const Entry entries[] = {\n${table}    {nullptr, nullptr, nullptr}};\n")
  string(APPEND body "  for (const Entry* e = entries; e->name; ++e)\n")
  string(APPEND body "    if (std::strcmp(e->name, name) == 0) return {e->begin, static_cast<std::size_t>(e->end - e->begin)};\n")
  string(APPEND body "  return {};\n}\n\n}  // namespace velmarin::ui\n")
  file(CONFIGURE OUTPUT "${out}" CONTENT "${body}" @ONLY)
  set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${deps}")
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
