# The programs read their assets from the folder "assets" beside them. What is used as it lies in the repository is
# linked there; the rest is made by the build.
set(SKEWER_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${SKEWER_ASSETS}/Fonts)

foreach(folder Data Skeletons Sounds Video)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${SKEWER_ASSETS}/${folder} SYMBOLIC)
endforeach()

set(font_packages ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts)
find_file(NANUM_FONT NanumGothicBold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/nanum nanum TTF REQUIRED)
foreach(font ${font_packages}/m-plus-rounded-1c/800ExtraBold/MPLUSRounded1c_800ExtraBold.ttf
             ${font_packages}/jua/400Regular/Jua_400Regular.ttf ${NANUM_FONT})
  file(COPY ${font} DESTINATION ${SKEWER_ASSETS}/Fonts FOLLOW_SYMLINK_CHAIN)
endforeach()

add_custom_target(skewer_assets ALL)
