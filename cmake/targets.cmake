# How folders become targets. Sources are found, never listed, and each folder compiles as one unit.

# brassvale_sources(<target> <folder>... [EXCEPT <regex>])
function(brassvale_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "in_${folder}" unit)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${unit}")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# brassvale_packages(<target> <pkg-config name>...)
function(brassvale_packages target)
    foreach(package IN LISTS ARGN)
        brassvale_find_package(${package} name)
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# brassvale_opened_packages(<target> <pkg-config name>...): packages whose headers the target uses while the program
# opens their libraries itself when it first needs them, so they are not linked.
function(brassvale_opened_packages target)
    foreach(package IN LISTS ARGN)
        brassvale_find_package(${package} name)
        target_include_directories(${target} SYSTEM PRIVATE
            $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()

# brassvale_find_package(<pkg-config name> <variable>): the variable names the package's imported target.
function(brassvale_find_package package variable)
    string(MAKE_C_IDENTIFIER "package_${package}" name)
    if(NOT TARGET PkgConfig::${name})
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    set(${variable} ${name} PARENT_SCOPE)
endfunction()

# brassvale_library(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <library>...] [PACKAGES <package>...]
#                   [OPENED <package>...])
#
# Types register themselves from their own source files, so a program links every object of the libraries it uses.
function(brassvale_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;USES;PACKAGES;OPENED")
    # The empty unit keeps a library valid while its folders hold only headers.
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
    brassvale_sources(${name} ${arg_FOLDERS} EXCEPT "${arg_EXCEPT}")
    brassvale_packages(${name} ${arg_PACKAGES})
    brassvale_opened_packages(${name} ${arg_OPENED})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_USES} Threads::Threads)
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
