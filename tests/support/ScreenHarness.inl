#pragma once

#include <QWidget>

#include <gtest/gtest.h>

namespace hakoron::testing {

template <typename Widget>
Widget* findControl(const QWidget& window, const QString& name)
{
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "no control named " << name.toStdString();
    return widget;
}

} // namespace hakoron::testing
