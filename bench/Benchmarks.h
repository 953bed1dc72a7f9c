#pragma once

class Report;

// Each adds its rows, and throws when it cannot measure.

void MeasureDabs(Report& report);
void MeasureSavedValue(Report& report);
void MeasureLaunch(Report& report);
void MeasureLevels(Report& report);
void MeasureCloset(Report& report);
void MeasureRanking(Report& report);
void MeasurePicking(Report& report);
void MeasureGrowth(Report& report);
void MeasureBake(Report& report);
void MeasureRebuild(Report& report);
void MeasureCleanBuild(Report& report);
