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

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/bake)
set(pictures ${PROJECT_SOURCE_DIR}/assets/pictures)
set(icon_package ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/noto/icons.json)
set(bake_scratch ${PROJECT_BINARY_DIR}/tools/bake/scratch)
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${pictures}/*.svg ${pictures}/*.json)
# The list itself is an input, so that removing a source bakes again too.
file(CONFIGURE OUTPUT ${bake_scratch}/sources.txt CONTENT "${picture_sources}")
add_custom_command(
  OUTPUT ${SKEWER_ASSETS}/Atlas/atlas.json
  COMMAND skewer-bake ${pictures} ${icon_package} ${SKEWER_ASSETS} ${bake_scratch}
  DEPENDS skewer-bake ${picture_sources} ${icon_package} ${bake_scratch}/sources.txt
  COMMENT "Baking the pictures"
  VERBATIM)

add_custom_target(skewer_assets ALL DEPENDS ${SKEWER_ASSETS}/Atlas/atlas.json)
