# What keeps a full build and test run short on a small machine.

# mold links the thirty-odd test programs in a fraction of ld's time. Shared
# libraries keep the system linker: the stand-ins for the maker's driver
# library are cut at fixed fractions by the damaged-file tests, which expect
# that layout.
find_program(SETUP_MOLD mold)
if(SETUP_MOLD)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-fuse-ld=mold>)
endif()

# Unity builds: a library's sources compile in batches, and a test program
# with its moc file, so the headers are read once a batch.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# Qt's headers are most of what each source file parses. They are
# precompiled once for the libraries (setup_pch_widgets) and once for the
# tests, and the other targets take them with REUSE_FROM.
set(setup_pch_headers
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
    <QtCore/QPointer> <QtCore/QTimer> <QtCore/QEvent> <QtCore/QFile> <QtCore/QDir>
    <QtCore/QVariant> <QtCore/QElapsedTimer>
    <QtGui/QColor> <QtGui/QImage> <QtGui/QPainter> <QtGui/QScreen> <QtGui/QGuiApplication>
    <QtGui/QAccessible> <QtGui/QTextDocument> <QtGui/QKeyEvent>
    <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QMainWindow> <QtGui/QAction>
    <QtWidgets/QMenu> <QtWidgets/QMenuBar> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QComboBox> <QtWidgets/QCheckBox> <QtWidgets/QTextEdit>
    <QtWidgets/QStatusBar> <QtWidgets/QAccessibleWidget>)

# Precompiles those headers in a target NAME that links the libraries that
# follow. The targets that reuse it must be defined in the same folder when
# a library defines macros by folder (QtTest names the build folder).
function(setup_add_qt_pch name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    # Nothing to moc: without it no empty moc file is compiled.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${setup_pch_headers})
endfunction()

setup_add_qt_pch(setup_pch_widgets Qt6::Widgets)
