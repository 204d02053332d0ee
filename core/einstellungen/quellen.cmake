target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/bankdaten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateiendung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/einstellungsspeicher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/objekt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vermieter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zuletzt.cpp
)
