# brevo_sources(<variable> <folder>): every source file below the folder.
function(brevo_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brevo_folder(<folder> <targets it may use>...): the library of one folder of src/; view/hud gives view_hud.
function(brevo_folder folder)
    string(REPLACE "/" "_" target ${folder})
    brevo_sources(sources ${CMAKE_SOURCE_DIR}/src/${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM game_pch)
endfunction()

# brevo_precompiled(<name> <headers>...): a precompiled header for other targets to reuse.
function(brevo_precompiled name)
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map>
        <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <vector> <fmt/format.h>
        ${ARGN})
endfunction()
