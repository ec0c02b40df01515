/*
 * Rewrites a filter such as "PNG(*.PNG)" as "PNG (*.png *.PNG)": the name, then each pattern in
 * lower and upper case.
 */
#include "platform/file_filter.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace nv {

std::string DialogFilter(const std::string& filter) {
    // Group 1 is the name before a final parenthesised list and group 2 is the list; text after
    // the list other than spaces means no match.
    static const QRegularExpression withPatterns(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    QString text = QString::fromStdString(filter);
    QRegularExpressionMatch match = withPatterns.match(text);
    if (!match.hasMatch()) return filter;
    QStringList patterns;
    for (QString pattern : match.captured(2).split(separators, Qt::SkipEmptyParts)) {
        // "*.*" means every file, also names without a dot, which Qt's "*.*" would hide.
        if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        // Duplicates are skipped, so "*.png;*.PNG" gives "*.png *.PNG" and "*" is listed once.
        for (const QString& variant : {pattern.toLower(), pattern.toUpper()})
            if (!patterns.contains(variant)) patterns << variant;
    }
    if (patterns.isEmpty()) return filter;
    QString name = match.captured(1).trimmed();
    return (name + QStringLiteral(" (") + patterns.join(' ') + ')').trimmed().toStdString();
}

}  // namespace nv
