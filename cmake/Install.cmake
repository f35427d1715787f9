# An installed game finds its resources in ../share/games/wisp, wherever the prefix is moved to. They stay out
# of share/wisp, which under the prefix ~/.local is the player's data folder, and which the debug panel empties.
# The debug information would outweigh everything else.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS wisp RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/games/wisp)
install(FILES ${PROJECT_SOURCE_DIR}/art/desktop/wisp.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry starts the game by its full path: a desktop session need not have the prefix's bin on its
# PATH (~/.local/bin is added only at a login after it exists). Moving the prefix therefore means installing
# again.
install(CODE "set(wisp_desktop_entry [[${PROJECT_SOURCE_DIR}/art/desktop/wisp.desktop]])")
install(CODE [[
    set(program "${CMAKE_INSTALL_PREFIX}/bin/wisp")
    # The entry's own escapes come on top of those of a quoted argument, and % always needs doubling.
    string(REPLACE "%" "%%" program "${program}")
    if(NOT program MATCHES "^[A-Za-z0-9/._+%-]+$")
        string(REPLACE "\\" "\\\\\\\\" program "${program}")
        foreach(special "\"" "`" "$")
            string(REPLACE "${special}" "\\\\${special}" program "${program}")
        endforeach()
        set(program "\"${program}\"")
    endif()
    file(READ "${wisp_desktop_entry}" entry)
    string(FIND "${entry}" "\nExec=wisp\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${wisp_desktop_entry} has no line Exec=wisp")
    endif()
    string(REPLACE "\nExec=wisp\n" "\nExec=${program}\n" entry "${entry}")
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
    message(STATUS "Installing: ${folder}/wisp.desktop")
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${folder}/wisp.desktop" "${entry}")
]])
