# The package lies beside the program. These are its hand-written files; tools/artgen adds the pictures.
file(GLOB_RECURSE package_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/init/* assets/lang/*)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package/init)
foreach(file IN LISTS package_sources)
    set(copy ${CMAKE_BINARY_DIR}/package/${file})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${copy}
        DEPENDS ${CMAKE_SOURCE_DIR}/assets/${file})
    list(APPEND package_copies ${copy})
endforeach()
add_custom_target(package_files ALL DEPENDS ${package_copies})
