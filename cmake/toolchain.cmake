# Language, warnings, sanitizers and the tools that keep the build fast.

option(BRASSVALE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
# With this compiler, libstdc++ 12 warns about its own internals wherever a stable sort is used.
add_compile_options(-Wno-deprecated-declarations)

if(BRASSVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

# A position-independent program carries one relocation for each pointer in its tables (the vtables, the type records),
# 24 bytes each, which the loader reads whole at every start and which then stay resident: some megabytes. Packed, the
# relative ones take a few kilobytes, in the form that the C library asks for. The build that players get and that is
# measured links with LLVM's linker, which packs them so and folds functions (below), or else with the system's; the
# others link with mold, which is faster and does not pack them so.
#
# That build also keeps only the code and data that something reaches: each function and object in a section of its
# own, the sections nothing refers to dropped, and functions whose bodies are the same and whose address nothing takes
# kept once. The registrations of the types are reached from the start-up list, so none of them is lost. The system
# maps the program's code into memory 64 kB at a time around each place that runs, so the code is laid out by use
# (scripts/code-order): the game's own functions that call each other in a frame side by side, then the others that a
# run reaches, then those that none reaches, which are never mapped. Code that runs once at the start or the end is
# kept apart from the rest. Visibility is left as it is: the program's calls to its own functions are bound when it is
# linked, and it exports only the few that the libraries it loads define too.
include(CheckLinkerFlag)
set(releaseLinking -fuse-ld=lld -Wl,-z,pack-relative-relocs -Wl,--gc-sections -Wl,--icf=safe
    -Wl,-z,keep-text-section-prefix)
check_linker_flag(CXX "${releaseLinking}" BRASSVALE_LLD_PACKS_RELOCATIONS)
if(NOT BRASSVALE_LLD_PACKS_RELOCATIONS)
    # The system's linker packs them as well, and drops unreached sections, though it folds no functions.
    set(releaseLinking -fuse-ld=bfd -Wl,-z,pack-relative-relocs -Wl,--gc-sections)
    check_linker_flag(CXX "${releaseLinking}" BRASSVALE_BFD_PACKS_RELOCATIONS)
endif()
find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND (BRASSVALE_LLD_PACKS_RELOCATIONS OR BRASSVALE_BFD_PACKS_RELOCATIONS))
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(${releaseLinking})
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The loader looks a symbol up in the loaded libraries in the order of the program's list, and most lookups, the
# program's own and those of the libraries opened later (the GL driver and its compiler among them), end in the C++ or
# the C runtime. Named first rather than last, they are found at once instead of after some thirty other libraries.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options("LINKER:--push-state,--no-as-needed" -lstdc++ -lm -lc "LINKER:--pop-state")
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
