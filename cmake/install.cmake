# The programs find share/skewer from where they lie, so the installed tree can be moved as a whole; only the desktop
# entry names the place it was installed to.
install(TARGETS skewer skewer-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/Data assets/Skeletons assets/Sounds assets/Video ${SKEWER_ASSETS}/Atlas ${SKEWER_ASSETS}/Fonts
        DESTINATION share/skewer PATTERN README.md EXCLUDE)
install(FILES ${SKEWER_ASSETS}/icon.png assets/CREDITS.md DESTINATION share/skewer)
install(FILES ${SKEWER_ASSETS}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME skewer.png)
# The desktop entry names the program by its full path, which is known only when the install runs.
install(CODE "set(SKEWER_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/assets/skewer.desktop\")")
install(SCRIPT cmake/desktop_entry.cmake)
