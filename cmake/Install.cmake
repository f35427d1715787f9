# An installed game finds its resources in ../share/wisp, wherever the prefix is moved to.
# The debug information would outweigh everything else.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS wisp RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/wisp)
install(FILES ${PROJECT_SOURCE_DIR}/art/desktop/wisp.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/art/desktop/wisp.svg DESTINATION share/icons/hicolor/scalable/apps)
