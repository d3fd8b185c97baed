# Test and header-only dependencies for a cross build: GoogleTest compiled for the target from
# Debian's sources, CLI11 and nlohmann-json from the build machine's headers.

# Its project defines the same GTest:: targets as Debian's installed package.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Debian's package files for the two header-only libraries, seen through a prefix that holds
# nothing else, so that /usr/include itself (the build machine's C library) never reaches the
# cross compiler's include path.
set(VITKOR_HEADER_PREFIX ${CMAKE_BINARY_DIR}/header-only)
foreach(path include/CLI include/nlohmann share/cmake/CLI11 share/cmake/nlohmann_json)
  get_filename_component(parent ${VITKOR_HEADER_PREFIX}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK /usr/${path} ${VITKOR_HEADER_PREFIX}/${path} SYMBOLIC)
endforeach()
set(CLI11_DIR ${VITKOR_HEADER_PREFIX}/share/cmake/CLI11)
set(nlohmann_json_DIR ${VITKOR_HEADER_PREFIX}/share/cmake/nlohmann_json)
